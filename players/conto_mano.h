// SPDX-License-Identifier: GPL-3.0-or-later
// The hand's points from who took what, on plain counts: the search scores
// every hand it plays out this way, thousands of times a decision, where the
// score window's procedures (which fill the state's primiera and pile
// bookkeeping) would be both slower and out of this layer's reach.
#pragma once

#include <array>
#include <cstdint>

#include "model/carte.h"

namespace cartavolo {

// di_coppia1[id]: card id is in team 1's pile (every other card is team 2's).
// Returns what the hand adds to each team, elements 1 and 2: most cards, most
// coins, the settebello, the higher primiera (none on equal sums) and the sweeps.
std::array<int, 3> punti_delle_prese(const std::array<bool, NUM_CARTE + 1>& di_coppia1,
                                     int scope1, int scope2);

}  // namespace cartavolo
