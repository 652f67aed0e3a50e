// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted human seat of the simulator and the tests: it plays its
// lowest-numbered unplayed card and makes the first capture the human's own
// capture check would accept, or lays the card.
#pragma once

#include "model/contesto.h"

namespace cartavolo {

class SeggioCopione : public Giocatore {
 public:
  void gioca(Contesto& ctx) override;
};

}  // namespace cartavolo
