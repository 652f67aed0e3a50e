// SPDX-License-Identifier: GPL-3.0-or-later
// The hand as the search plays it out from one seat's view: the view's
// knowledge made a whole state, the unseen cards dealt at random among the
// other hands, every move carried out by the game's own applica, and a quick
// rule for every seat's plays to the hand's end, scored on plain counts.
#pragma once

#include <vector>

#include "model/eventi.h"
#include "model/stato.h"
#include "model/vista.h"
#include "platform/casuale.h"
#include "players/opzioni.h"

namespace cartavolo {

// Every play the rules allow the seat of `vista`: each capture the capture
// rules list (by hand slot, equal ranks first, then sums in subset order),
// then a lay for each card that can take nothing. A captured card must be
// taken, so a card with a capture is never laid.
std::vector<Mossa> mosse_legali(const Vista& vista, Opzioni& opzioni);

class ManoSimulata {
 public:
  explicit ManoSimulata(const Vista& vista);

  // Starts a playout: the state as the view knows it, and the unseen cards
  // dealt from `casuale` to the other seats, as many to each as it holds.
  void distribuisci(Casuale& casuale);
  // Carries out a play of the seat whose turn it is.
  void gioca(const Mossa& mossa);
  // Plays the hand to its end with the quick rule, drawing from `casuale`,
  // and returns the points the view's team makes less the other team's.
  int fino_in_fondo(Casuale& casuale);

  const Stato& stato() const { return s_; }
  int seggio_di_turno() const { return turno_; }

 private:
  Mossa mossa_rapida(Casuale& casuale);
  bool puo_scopare(int seggio, int somma) const;

  int seggio_;
  Stato base_;
  Stato s_;
  int turno_ = 0;
  // The unseen cards, in id order, and how many each seat holds of them.
  std::vector<int> ignote_;
  std::array<int, 5> da_dare_{};
  Vista appoggio_;
  Opzioni opzioni_;
  Eventi nessuno_;
};

}  // namespace cartavolo
