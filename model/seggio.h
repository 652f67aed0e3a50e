// SPDX-License-Identifier: GPL-3.0-or-later
// A seat's input: the human's presses and keys, a computer player, the
// simulator's scripted seat. Each gives its play as a value, and the hand
// loop applies it the same way whoever decided. The human's seat (1) shows
// its gesture as it goes: its card leaves the hand as it is picked
// (gioca_carta) and its marks show as they are made. A computer seat shows
// nothing: the hand loop shows its steps and plays its card.
#pragma once

#include "model/mossa.h"
#include "model/vista.h"

namespace cartavolo {

class Giocatore {
 public:
  virtual ~Giocatore() = default;
  // The seat's play on what it may see. The move names the seat, the slot and
  // its card and the table cards taken; a lay's place is left to the hand loop.
  virtual Scelta gioca(const Vista& vista) = 0;
  // A seat that thinks long says so: the hand loop then tells it, before the
  // pause that precedes its play, the view it will play on (prepara), so that
  // the pause covers its thinking. gioca follows unless the game ends first.
  virtual bool pensa_nella_pausa() const { return false; }
  virtual void prepara(const Vista&) {}
};

}  // namespace cartavolo
