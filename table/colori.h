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

// The statistics: text box and frame at every set-up, the same while a chart
// shows (and the buttons), and the chart's two bars.
constexpr Colore riquadro_dati = 0x8080FF;
constexpr Colore riquadro_grafico = 0xFFFFC0;
constexpr Colore barra_vittorie = 0xC00000;
constexpr Colore barra_altre = 0x008000;

}  // namespace cartavolo::colori
