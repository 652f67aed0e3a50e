// SPDX-License-Identifier: GPL-3.0-or-later
// Every colour the table uses, in one place.
#pragma once

#include "platform/superficie.h"

namespace cartavolo::colori {

constexpr Colore panno = 0x007000;          // the cloth, and every erase
constexpr Colore segno_presa = 0xFF0000;    // capture mark frame
constexpr Colore nome = 0xFF0F00;           // player names
constexpr Colore nome_di_turno = 0xFFFFFF;  // seat to play, partner-draw highlight
constexpr Colore giallo = 0xFFFF00;         // the label that wins the deal
constexpr Colore bianco = 0xFFFFFF;

// The keyboard's focus: a blue frame three units wide, unlike the thin red
// capture mark, and inside it, so that a marked card can show both.
constexpr Colore fuoco_tastiera = 0x0050FF;

// The name and partner panel and its companions.
constexpr Colore pannello = 0x808000;      // the panel, its labels and options
constexpr Colore nome_sopra = 0x800000;    // a player's name under the pointer
constexpr Colore riquadro_adv = 0x8080FF;  // text box and statistics frame at set-up
constexpr Colore profilo = 0xFFFFFF;       // text box showing a profile
constexpr Colore ok_continua = 0xC0FFFF;   // the button that announces the pairs
constexpr Colore suggerimento = 0x000000;  // the hint boxes' background
constexpr Colore testo_suggerimento = 0xFFFFFF;
// The statistics chart: text box and frame while it shows (and the buttons),
// and its two bars.
constexpr Colore riquadro_grafico = 0xFFFFC0;
constexpr Colore barra_vittorie = 0xC00000;
constexpr Colore barra_altre = 0x008000;

}  // namespace cartavolo::colori
