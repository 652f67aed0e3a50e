// SPDX-License-Identifier: GPL-3.0-or-later
// Redrawing a computer player's face-down hand after it has played: the row of
// backs keeps its slot positions, so a played slot leaves a gap.
#pragma once

namespace cartavolo {

struct Contesto;

// The top player's (seat 3) portrait backs.
void cancella_dorsov(Contesto& ctx);
// The landscape backs of a side player: seat 2 right, seat 4 left.
void cancella_dorsoo(Contesto& ctx, int seggio);

}  // namespace cartavolo
