// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying a move out: the state changes (applica.h) and the listeners show
// them, the table's painter among them (pittore_tavolo.h).
#pragma once

#include "model/mossa.h"

namespace cartavolo {

struct Contesto;
struct Stato;
class Casuale;

// The place a laid card goes to: a random empty one of the twelve, drawn row
// then column until the place is free; or, when all twelve are taken, the
// first free place of the rows the table grows by.
void posto_per_posa(const Stato& s, Casuale& casuale, int& colonna, int& riga);

// muovicarte: a lay whose place is not yet chosen gets one (posto_per_posa),
// then the move is applied and what happens is told to the listeners: the
// capture flying to its team's pile, or the card laid on its place, and a
// sweep. The end-of-hand collection (posto 0) goes the same way.
void muovicarte(Contesto& ctx, Mossa mossa);

}  // namespace cartavolo
