// SPDX-License-Identifier: GPL-3.0-or-later
// One hand: turns in playing order from turno, each seat deciding its move,
// the table showing it and muovicarte carrying it out, then the end of the hand.
#pragma once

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

}  // namespace cartavolo
