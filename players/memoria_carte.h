// SPDX-License-Identifier: GPL-3.0-or-later
// The computer players' card memory: worked out afresh from the view at every
// question, so it is exact and the same for every player. Cards dealt to the
// table were never in a hand and are not counted.
#pragma once

#include <array>

#include "players/pensiero.h"

namespace cartavolo {

// Unplayed cards of rank r (1..10) in the player's own hand. Leaves
// posto_scelto at the highest slot holding one, unchanged when there is none.
// 0 for r > 10.
int Carte_In_dorsov(Pensiero& p, int r);

// Cards of rank r played in this hand from any of the four hands. 0 for r > 10.
int Carte_Uscite(const Vista& v, int r);

// Both counts for every rank 1..10 at once (element 0 unused), without
// moving posto_scelto.
void Conta_Carte(const Vista& v, std::array<int, 11>& in_dorsov, std::array<int, 11>& uscite);

}  // namespace cartavolo
