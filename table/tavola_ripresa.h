// SPDX-License-Identifier: GPL-3.0-or-later
// A hand taken up again after the program was closed: the whole table painted
// from the state at once, as the plays so far had left it.
#pragma once

#include <array>
#include <vector>

namespace cartavolo {

struct Contesto;

// The names, the four hands (gaps where slots were played), the table's
// cards, each team's pile once it holds a card, and the cards that made its
// sweeps beside it (`scope[1]` team 1's, `scope[2]` team 2's, in order).
void dipingi_tavola_ripresa(Contesto& ctx, const std::array<std::vector<int>, 3>& scope);

}  // namespace cartavolo
