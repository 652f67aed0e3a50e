// SPDX-License-Identifier: GPL-3.0-or-later
// Every colour the score window uses, in one place.
#pragma once

#include "platform/superficie.h"

namespace cartavolo::colori_punteggio {

constexpr Colore sfondo = 0x00C000;        // the window
constexpr Colore testo = 0xFFFFFF;         // the window's own text, the title
constexpr Colore fascia = 0x007000;        // title band and captured-cards band
constexpr Colore etichetta = 0xC0FFC0;     // headings, cells and totals
constexpr Colore intestazione = 0x00FF00;  // the two team headers
constexpr Colore scritta = 0x800000;       // what the sheet writes, a total not ahead
constexpr Colore in_testa = 0xFF0000;      // the total of the team ahead

}  // namespace cartavolo::colori_punteggio
