// SPDX-License-Identifier: GPL-3.0-or-later
// Shuffling and dealing.
#pragma once

namespace cartavolo {

struct Contesto;
struct Stato;
class Casuale;

// mescola_mazzo: a uniform permutation of 1..40 in carte_mescolate, drawn
// again whenever its first four ids add up to 40.
void mescola_mazzo(Stato& s, Casuale& casuale);
void mescola_mazzo(Contesto& ctx);

// daicarte: deals the hand from carte_mescolate, card by card on the table.
// Classic variant: a fresh shuffle, four cards to row 2 of the grid, nine to
// each seat; the other variant: the deck as the dealing-pair draw left it,
// ten to each seat. Blocks go in playing order from the seat after cartaio.
// With mescola false the classic deal too takes carte_mescolate as it stands
// (the simulator's fixed decks).
void daicarte(Contesto& ctx, bool mescola = true);

}  // namespace cartavolo
