// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cartavolo {

struct Stato;

// calcsettanta: each team's best card per suit in the primiera order
// (pos_settanta) and the team with the higher primiera sum (vince_settanta).
// Team 1's cards are carte_prese(1..num_prese), team 2's the rest.
void calcsettanta(Stato& s);

}  // namespace cartavolo
