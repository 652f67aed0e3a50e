// SPDX-License-Identifier: GPL-3.0-or-later
// The capture rules every player shares: a card takes one table card of its
// own rank, and only when none lies there a set of two or more lower cards
// whose ranks add up to its own. For the human's check the procedures answer
// yes or no; for a computer player they append every capture to the option
// lists. They read the table from the view and write only the thinking.
#pragma once

#include "model/stato.h"
#include "players/pensiero.h"

namespace cartavolo {

// At most this many lower cards are combined: with more, a card takes no sum.
constexpr int MAX_MINORI = 8;

// Table cards of the rank of carta_giocata, in reading order (rows, then
// columns). Human: uguale_possibile, and num_da_prendere = 1 when true.
// Computer: one equal option per table card matched, for slot posto_scelto.
void carta_uguale(Pensiero& p);

// The lower-card list: carte_mossa(1..num_da_prendere) = the table cards ranked
// below valore_giocata, in reading order, somma_scelta their total. Empty when
// slot posto_scelto already has an equal option.
void carte_minori(Pensiero& p);

// Searches the subsets f = 1, 2, ... of the lower-card list, where bit k of f
// selects position k + 1, for 2 to 8 cards adding up to the rank. Human: sets
// somma_possibile and returns the first f that matches (0 when none).
// Computer: appends every match as a sum option and returns 0.
int combina(Pensiero& p);

// The first two steps of a computer turn: carta_uguale for every unplayed
// hand card, then carte_minori and combina for each. The options come out by
// hand slot, then by table place or subset.
void cerca_prese(Pensiero& p);

// The lower-card list entries that subset f selects, in increasing position
// order. Valid while carte_mossa still holds the list.
CarteMossa carte_del_sottoinsieme(const Pensiero& p, int f);

// What the human's check learns of `carta` on a table: whether it takes by
// equal rank, by a sum, and the first sum in subset order.
struct RisposteUmano {
  bool uguale_possibile = false;
  bool somma_possibile = false;
  CarteMossa prima_somma;
};
RisposteUmano risposte_presa(const Griglia& tavolo, int carta);

}  // namespace cartavolo
