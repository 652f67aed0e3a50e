// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing among the capture options of a computer turn and preparing the
// move: the move list of the captured cards, each marked for the table to
// frame in red before the card is played.
#pragma once

#include "players/pensiero.h"

namespace cartavolo {

// Stable sort of the sum options by the primiera preference of the hand card
// each would play (7, 6, ace, 5, 4, 3, 2, knave, horse, king).
void ord_settanta_somme(Pensiero& p);
// The equal options stay in the order found: by hand slot, then by table place.
void ord_settanta_uguale(Pensiero& p);

// The capture of the first equal option of slot posto_scelto.
void scelta_uguale(Pensiero& p);
// The capture of sum option 1; posto_scelto becomes its slot.
void scelta_somme(Pensiero& p);

// Whether posto_scelto has an equal option, or a sum option.
bool fra_le_uguali(const Pensiero& p);
bool fra_le_somme(const Pensiero& p);

}  // namespace cartavolo
