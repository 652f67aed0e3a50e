// SPDX-License-Identifier: GPL-3.0-or-later
// Every colour the program paints with, in one place: the table and its
// panel, then the score window.
#pragma once

#include <cstdint>

namespace cartavolo {

// 0xRRGGBB
using Colore = std::uint32_t;

namespace colori {

constexpr Colore panno = 0x007000;          // the cloth, and every erase
constexpr Colore segno_presa = 0xFF0000;    // capture mark frame
constexpr Colore nome = 0xFF0F00;           // player names
constexpr Colore nome_di_turno = 0xFFFFFF;  // seat to play, partner-draw highlight
constexpr Colore giallo = 0xFFFF00;         // the label that wins the deal
constexpr Colore bianco = 0xFFFFFF;

// The keyboard's focus: a blue frame three units wide, unlike the thin red
// capture mark, and inside it, so that a marked card can show both.
constexpr Colore fuoco_tastiera = 0x0050FF;
// The hint: an amber frame two units wide along a card's edge, outside the
// keyboard's frame, on the card to play and on the table cards it would take.
constexpr Colore suggerimento_mossa = 0xFFB000;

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

}  // namespace colori

// The score window.
namespace colori_punteggio {

constexpr Colore sfondo = 0x00C000;        // the window
constexpr Colore testo = 0xFFFFFF;         // the window's own text, the title
constexpr Colore fascia = 0x007000;        // title band and captured-cards band
constexpr Colore etichetta = 0xC0FFC0;     // headings, cells and totals
constexpr Colore intestazione = 0x00FF00;  // the two team headers
constexpr Colore scritta = 0x800000;       // what the sheet writes, a total not ahead
constexpr Colore in_testa = 0xFF0000;      // the total of the team ahead

}  // namespace colori_punteggio

}  // namespace cartavolo
