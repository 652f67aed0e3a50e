// SPDX-License-Identifier: GPL-3.0-or-later
// A Campione seat that decides on the caller's thread, as the simulator and
// the benchmarks need it: each decision's seed is one number drawn from the
// play's generator, so that a run with the same draws plays the same moves.
#pragma once

#include "model/seggio.h"
#include "platform/casuale.h"
#include "players/campione.h"

namespace cartavolo {

class CampioneSincrono : public Giocatore {
 public:
  CampioneSincrono(Casuale& estrazioni, int iterazioni)
      : estrazioni_(estrazioni), iterazioni_(iterazioni) {}
  Scelta gioca(const Vista& vista) override {
    return decidi_campione(vista, {iterazioni_, seme_intero(estrazioni_)});
  }

 private:
  Casuale& estrazioni_;
  int iterazioni_;
};

}  // namespace cartavolo
