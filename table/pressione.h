// SPDX-License-Identifier: GPL-3.0-or-later
// A mouse press on the table, in table units. Every button acts alike and a
// double click is two presses. What a press hits is decided from the game
// state (the visible half-columns of the hand's unplayed cards, the occupied
// places of the grid, the deck), never from a pixel of the screen.
#pragma once

namespace cartavolo {

struct Contesto;

// Form_MouseDown: hides the help, rules and about texts, then, as the phase
// allows, draws from the deck, picks a hand card or toggles a table card's mark.
void Form_MouseDown(Contesto& ctx, double x, double y);

}  // namespace cartavolo
