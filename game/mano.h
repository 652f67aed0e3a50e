// SPDX-License-Identifier: GPL-3.0-or-later
// One hand: turns in playing order from turno, each seat deciding its move,
// the table showing it and muovicarte carrying it out, then the end of the hand.
#pragma once

#include <array>
#include <vector>

namespace cartavolo {

struct Contesto;
struct Stato;

// ord_crescente_carte: sorts a seat's slots by rank, ascending, keeping the
// order of equal ranks.
void ord_crescente_carte(Stato& s, int seggio);

// The end of the hand's bookkeeping: num_denari and settebello_preso from team
// 1's captures, then carte_prese(num_prese + 1 .. 40) = the other cards ascending.
void completa_prese(Stato& s);

// Gioco: plays the hand dealt. On return carte_prese(1..40) holds team 1's
// cards first (num_prese of them), then team 2's ascending; num_denari,
// settebello_preso, scope_coppia and the primiera describe the hand.
void Gioco(Contesto& ctx);

// The rest of a hand put back from a saved match: the table painted whole as
// it stood after the play of seat turno, then the hand goes on from the next
// seat (the end-of-hand collection alone when that was its last play), as
// Gioco would have. `scope` holds each team's sweep cards (1 and 2).
void Gioco_Ripreso(Contesto& ctx, const std::array<std::vector<int>, 3>& scope);

}  // namespace cartavolo
