// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cartavolo {

struct Contesto;

// muovicarte: carries out the move prepared in the state. A capture fans the
// taken cards over the played card, turns the trick over and sends it to the
// team's pile; a lay puts the card on a random empty place. Then the grid is
// recounted, a sweep is counted (never on the hand's last play) and the human
// team's captures are booked in carte_prese. With fine_mano set it collects
// the cards left on the table for the last capturer.
void muovicarte(Contesto& ctx);

}  // namespace cartavolo
