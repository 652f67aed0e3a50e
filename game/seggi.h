// SPDX-License-Identifier: GPL-3.0-or-later
// Who sits at the table: seat 1 as given (the human's presses and keys, or a
// script), and the three computer players at seats 2, 3 and 4, which draw
// their random cards from the play's generator.
#pragma once

#include <array>

#include "players/turno_computer.h"

namespace cartavolo {

struct Contesto;

class Seggi {
 public:
  Seggi(Contesto& ctx, Giocatore& seggio1);

 private:
  std::array<GiocatoreComputer, 3> computer_;
};

}  // namespace cartavolo
