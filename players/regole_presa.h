// SPDX-License-Identifier: GPL-3.0-or-later
// The capture rules every player shares: a card takes one table card of its
// own rank, and only when none lies there a set of two or more lower cards
// whose ranks add up to its own. For the human (turno 1) the procedures answer
// yes or no; for a computer seat they append every capture to the option lists.
#pragma once

#include <array>

namespace cartavolo {

struct Contesto;
struct Stato;

// Table cards of the rank of carta_giocata. Human: uguale_possibile, and
// num_da_prendere = 1 when true. Computer: one equal option per table card
// matched, for the hand slot posto_scelto.
void carta_uguale(Contesto& ctx);

// The lower-card list: carte_mossa(1..num_da_prendere) = the table cards ranked
// below valore_giocata, in reading order, somma_scelta their total. Empty when
// posto_scelto already has an equal option.
void carte_minori(Contesto& ctx);

// Searches the subsets of the lower-card list (2 to 8 cards whose total reaches
// the rank) in the order of the combination table. Human: sets somma_possibile
// and returns the number f of the first subset that matches (0 when none).
// Computer: appends every matching subset as a sum option and returns 0.
int combina(Contesto& ctx);

// The first two steps of a computer turn: carta_uguale for every unplayed hand
// card, then carte_minori and combina for each, with the same option lists as
// a result (by hand slot, then by table place or subset number). The grid is
// read once and cards combina would not search are passed over, so the
// scratch values it leaves (posto_scelto, carta_giocata, valore_giocata, the
// move list) are those of the last card searched.
void cerca_prese(Contesto& ctx);

// The lower-card list entries that subset f selects, in increasing position
// order; returns their count. Valid while carte_mossa still holds the list.
int ids_sottoinsieme(const Stato& s, int f, std::array<int, 8>& ids);

}  // namespace cartavolo
