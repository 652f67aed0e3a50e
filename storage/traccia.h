// SPDX-License-Identifier: GPL-3.0-or-later
// The trace of a hand: one JSON object per line, a "play" for every play and
// an "end" for the hand once it is scored. The simulator prints it, and every
// match the game records holds it, so that a replay can compare line by line.
#pragma once

#include <functional>
#include <string>

#include "model/eventi.h"
#include "model/stato.h"

namespace cartavolo {

class Traccia : public Ascoltatore {
 public:
  // Gets each line whole, without its line end.
  using Uscita = std::function<void(const std::string&)>;
  explicit Traccia(Uscita uscita) : uscita_(std::move(uscita)) {}
  void su(const FineGiocata& e) override;
  void su(const RaccoltaFinale& e) override;
  // Writes the "end" line once the hand is scored.
  void fine(const Stato& s, int punti1, int punti2);
  // A hand taken up after `giocate` plays: the next play is numbered after them.
  void riprendi(int giocate) { n_ = giocate; }

 private:
  Uscita uscita_;
  int n_ = 0;
  CarteMossa resto_;
};

}  // namespace cartavolo
