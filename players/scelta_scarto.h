// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep risk of a capture, and the card to lay when none is made. A table
// total of 10 or less can be swept by a single card of that rank; above 10 it
// cannot.
#pragma once

#include <array>

#include "players/pensiero.h"

namespace cartavolo {

constexpr int SICURO = 0;
constexpr int RISCHIOSO = 4;

// Equal option 1 judged alone: risky when the total it leaves (10 or less)
// still has a card of that rank the player has not seen. Uses posto_scelto,
// carta_giocata and valore_giocata as scratch.
int rischio_scopa_uguale(Pensiero& p);

// Sum options in list order: safe at the first that leaves more than 10,
// risky at the first before it that leaves a total fewer than two known cards
// cover, and risky when the list runs out. Same scratch.
int rischio_scopa_somme(Pensiero& p);

// The card to lay: the rank of which the player knows most cards (own hand
// and played), the higher rank on a tie, skipping cards that could capture
// unless the table is empty. posto_scelto = its slot (the highest holding that
// rank), or 0 when none qualifies; num_da_prendere = 0.
void carta_su_vuoto(Pensiero& p);

// Sorts carte_note(1..10) ascending, stably, and leaves in ordine_valori(c)
// the rank whose count stands at c.
void ord_massimo(std::array<int, 11>& carte_note, std::array<int, 11>& ordine_valori);

}  // namespace cartavolo
