// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything lies on the table, in table units. Painting and
// hit-testing both ask these functions, so they can never disagree.
#pragma once

#include "model/stato.h"
#include "platform/finestra.h"

namespace cartavolo::layout {

// Slot s of seat 1..4 (seats 2 and 4 are landscape backs, h wide and w high).
Rettangolo carta_mano(const Stato& s, int seggio, int slot);
// The human's hand strip: the n half-card columns plus the last card's right half.
Rettangolo striscia_mano(const Stato& s);
// Place (c, r) of the table grid. Rows 4 and below exist only when the table has
// grown past its twelve places: then all its rows share the height of three,
// each row overlapping the lower part of the one above, so that every card
// stays inside the grid's area, clear of the hands.
Rettangolo posto_griglia(const Stato& s, int c, int r);
// The area of the three rows, which a grown table shares.
Rettangolo area_griglia(const Stato& s);
// Beside row 2, right of column 4: where the card being played is shown.
Rettangolo carta_giocata(const Stato& s);
// Capture pile of team element e (0 or 2).
Rettangolo mazzetto(const Stato& s, int e);
// The k-th sweep card of team element e, beside its pile towards the centre.
Rettangolo carta_scopa(const Stato& s, int e, int k);
// The deck in the centre, during the draws.
Rettangolo mazzo(const Stato& s);
// The random partner draw: where seat `seggio`'s card is turned up, between
// the deck and the seat.
Rettangolo carta_sorteggio(const Stato& s, int seggio);
// The dealing-pair draw: team `squadra`'s (1 or 2) card, left and right of the deck.
Rettangolo carta_coppia(const Stato& s, int squadra);

// The hand's log: the top left corner, left of the top hand and above the
// left one, clear of every hand (the human's most of all), of the grid and
// of the piles.
Rettangolo cronologia(const Stato& s);

struct Punto {
  double x = 0, y = 0;
};
// The team's label under its card in the dealing-pair draw.
Punto etichetta_coppia(const Stato& s, int squadra);
// "Ripetere" after a tie: below the deck, and never on it however tall the cards.
Punto ripetere(const Stato& s);
constexpr int punti_etichette = 11;
// Top-left corner of a seat's name; for the side seats, of letter i (1-based).
Punto nome(const Stato& s, int seggio, int lettera = 1);
constexpr int punti_nomi = 11;

// What shows of the human's card in `slot`: its left half, or the whole card
// when no unplayed card follows it.
Rettangolo parte_visibile_mano(const Stato& s, int slot);
// What shows of the table card at (c, r): on a grown table the next occupied
// row of its column covers all but its top.
Rettangolo parte_visibile_tavolo(const Stato& s, int c, int r);

// Hit tests. The slot of seat 1 under (x, y) as the half-card column rule
// gives it (0 outside the strip).
int slot_sotto(const Stato& s, double x, double y);
// The table card shown under (x, y): an occupied place whose card covers the
// point, the later row first where rows overlap. False on cloth, in the gaps
// between cards and on empty places.
bool carta_tavolo_sotto(const Stato& s, double x, double y, int& c, int& r);

}  // namespace cartavolo::layout
