// SPDX-License-Identifier: GPL-3.0-or-later
// The table's measures: card size and centre for each hand, and the places of
// the grid and the piles fixed at the start of each match.
#pragma once

namespace cartavolo {

struct Contesto;

// centro_x, centro_y, larghezza_carta, altezza_carta from the surface size,
// the card picture and scala_carte x rapporto_x / rapporto_y.
void misure_mano(Contesto& ctx);
// x_tavolo, y_tavolo, x_mazzetto, y_mazzetto and fattore_laterale.
void misure_partita(Contesto& ctx);
// Records the window's outer size and sets rapporto_x and rapporto_y from it.
void rapporti_finestra(Contesto& ctx);

// Form_Resize: the window changed size. Every control keeps its place and
// size in proportion, and the ratios that size the next hand's cards follow.
// A minimised window changes nothing.
void Form_Resize(Contesto& ctx);

}  // namespace cartavolo
