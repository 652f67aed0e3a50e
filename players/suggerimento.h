// SPDX-License-Identifier: GPL-3.0-or-later
// The hint for the human's seat: the move a computer player would make in its
// place, decided like theirs on the seat's view alone (it knows nothing of the
// hidden hands), with the character of CARATTERE_SUGGERIMENTO whatever name
// the seat has. Its random draws come from the caller's own source, never
// from the game's, so that asking for a hint changes no later play.
#pragma once

#include <string_view>

#include "model/mossa.h"
#include "model/testi.h"
#include "model/vista.h"
#include "platform/casuale.h"

namespace cartavolo {

// Carlo's logic: of the three characters it scores best for seat 1 against
// the simulator's players, and it never lays a card at random, so the same
// table and hand always get the same hint.
inline constexpr std::string_view CARATTERE_SUGGERIMENTO = testi::CARLO;

// The move suggested on `vista`, as the character named `carattere` would make
// it: the card's slot and, for a capture, the table cards it takes. The view
// must have a card left to play.
Mossa suggerimento(const Vista& vista, Casuale& casuale,
                   std::string_view carattere = CARATTERE_SUGGERIMENTO);

}  // namespace cartavolo
