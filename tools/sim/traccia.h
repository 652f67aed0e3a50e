// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's trace: one JSON object per line, a "play" for every play
// and an "end" for the hand.
#pragma once

#include <cstdio>

#include "model/eventi.h"
#include "model/stato.h"

namespace cartavolo::sim {

class Traccia : public Ascoltatore {
 public:
  explicit Traccia(std::FILE* out) : out_(out) {}
  void su(const FineGiocata& e) override;
  void su(const RaccoltaFinale& e) override;
  // Writes the "end" line once the hand is scored.
  void fine(const Stato& s, int punti1, int punti2);

 private:
  std::FILE* out_;
  int n_ = 0;
  CarteMossa resto_;
};

}  // namespace cartavolo::sim
