// SPDX-License-Identifier: GPL-3.0-or-later
// Applying a move to the state: what the move routine does to the game, with
// nothing of how the table shows it. The same function serves the game, the
// simulator and whoever replays or searches ahead.
#pragma once

#include "model/eventi.h"
#include "model/stato.h"

namespace cartavolo {

// A play from seat m.seggio's slot m.posto: the slot is played (id + 100,
// however often that is said), giocate counts it; a capture takes m.prese off
// the grid, makes the seat the last capturer, books the human team's cards,
// the played card first, and puts them all in the team's pile (Stato::pile);
// a lay puts the card on (m.colonna, m.riga), opening that row when it lies
// past the three. Then the grid is recounted and a sweep counted when the
// table is left empty before the hand's last play. Emits CartePrese or
// CartaPosata, then Scopa, then FineGiocata.
//
// With m.posto 0 it is the end-of-hand collection: m.prese, all that lies on
// the table, go to the last capturer m.seggio's team (into carte_prese for
// team 1, the anchor card not twice; to team 2's pile when nobody has
// captured) and leave the grid; never a sweep. Emits RaccoltaFinale, with no
// cards when the table was empty.
void applica(Stato& s, const Mossa& m, Eventi& eventi);

// The card leaves the hand: slot `posto` of seat `seggio` is played (id +
// 100) and CartaGiocata tells it, before the move is complete. applica, which
// marks the slot again, then needs nothing more of it.
void gioca_carta(Stato& s, int seggio, int posto, Eventi& eventi);

// The cards on the table in reading order: row by row, each row left to right.
CarteMossa carte_in_tavola(const Stato& s);

// The piles (Stato::pile) of a hand put back in the middle: team 1's from
// its booked cards, team 2's every other card neither in a hand nor on the table.
void riconta_pile(Stato& s);

// posti_vuoti and somma_tavolo from the grid: twelve less the cards on the
// whole table (none below 0), and the sum of their ranks.
void riconta_tavolo(Stato& s);

}  // namespace cartavolo
