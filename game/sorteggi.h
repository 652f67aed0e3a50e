// SPDX-License-Identifier: GPL-3.0-or-later
// The two draws with cards: who plays with whom, and which team deals.
#pragma once

namespace cartavolo {

struct Contesto;
struct Stato;

// Scelta_Casuale: cards from carte_mescolate (shuffled just before) are turned
// up to the seats 4, 3, 2, 1, 4, ... until the 7 and the king of coins are out;
// a seat that has one of them gets no more. The players are then seated so that
// the two who drew them are partners. posto_sette and posto_dieci are left as
// the lower and the higher of the two drawing seats.
void Scelta_Casuale(Contesto& ctx);

// The seating after the draw: with posto_sette < posto_dieci, moves the names
// so that the two drawers sit at 1 and 3 when the human is one of them, at 2
// and 4 otherwise.
void siedi_coppie(Stato& s);

// mazzo: the draw for the dealing pair, before every hand. The human presses
// the deck twice, once for each team's card; equal ranks draw again. The team
// with the higher card deals, the dealer within it chosen at random. Sets
// cartaio and turno (the seat after the dealer); fase is "mazzo" while the
// presses are awaited and empty on return.
void mazzo(Contesto& ctx);

// The title picture at the top right, where the dealing-pair draw puts it for
// the rest of the match.
void mostra_titolo(Contesto& ctx);

}  // namespace cartavolo
