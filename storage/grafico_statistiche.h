// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics buttons of the partner panel: for the partner of a button,
// how many recorded matches the human played with them and how many were won,
// as a text and two bars (red: won, green: the others) in a frame 2640 twips
// high, where a bar 2640 long is 100 per cent.
#pragma once

#include <string>

#include "storage/statistiche.h"

namespace cartavolo {

struct Contesto;

inline constexpr int ALTEZZA_BARRE = 2640;

struct Grafico {
  std::string testo;
  int top_rossa = ALTEZZA_BARRE;  // zero height
  int top_verde = ALTEZZA_BARRE;
};

// The chart for the pair label `abbinamento`. With no match recorded the text
// has no percentage and both bars stay at zero height.
Grafico grafico_statistiche(const std::string& abbinamento, const Conteggio& c);

// Button `index`: 1 Matteo, 2 Maria, 3 Carlo. Takes the name from the name
// box and saves it when Enter there would take it; otherwise beeps and keeps
// the name in force, leaving the box as it is. Then shows the chart for the
// name in force; with no statistics file the text box is only cleared.
void CMDStat_Click(Contesto& ctx, int index);

// The hint over the buttons while the pointer moves on button `index`.
void CMDStat_MouseMove(Contesto& ctx, int index);

// Clears the chart's text box.
void cancello_riquadro_dati(Contesto& ctx);

}  // namespace cartavolo
