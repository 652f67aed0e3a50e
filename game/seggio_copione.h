// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted human seat of the simulator and the tests: it plays its
// lowest-numbered unplayed card and makes the first capture the human's own
// capture check would accept, or lays the card. It goes through the human's
// own gesture (the card picked, the cards marked), as a user would.
#pragma once

#include "model/seggio.h"

namespace cartavolo {

struct Contesto;

class SeggioCopione : public Giocatore {
 public:
  explicit SeggioCopione(Contesto& ctx) : ctx_(ctx) {}
  Scelta gioca(const Vista& vista) override;

 private:
  Contesto& ctx_;
};

}  // namespace cartavolo
