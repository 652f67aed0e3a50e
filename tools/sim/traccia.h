// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's trace: one JSON object per line, a "play" for every play
// and an "end" for the hand.
#pragma once

#include <cstdio>

#include "model/contesto.h"

namespace cartavolo::sim {

class Traccia : public OsservatoreMano {
 public:
  explicit Traccia(std::FILE* out) : out_(out) {}
  void giocata(const Contesto& ctx, const EsitoMossa& esito) override;
  void raccolta_finale(const Contesto& ctx, const EsitoMossa& esito) override;
  // Writes the "end" line once the hand is scored.
  void fine(const Contesto& ctx, int punti1, int punti2);

 private:
  std::FILE* out_;
  int n_ = 0;
  EsitoMossa resto_;
};

}  // namespace cartavolo::sim
