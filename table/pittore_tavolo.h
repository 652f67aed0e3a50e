// SPDX-License-Identifier: GPL-3.0-or-later
// The table shows what happens: the names with the seat to play, the red
// marks of a computer player's capture, the card played beside the grid, the
// capture flying to its team's pile or the card laid on its place, the sweep
// card, the collection at the hand's end. It paints and paces from the events
// alone; the game has already moved on in the state when it hears them.
#pragma once

#include "model/eventi.h"

namespace cartavolo {

struct Contesto;

class PittoreTavolo : public Ascoltatore {
 public:
  explicit PittoreTavolo(Contesto& ctx) : ctx_(ctx) {}

  void su(const InizioTurno& e) override;
  void su(const CartaSegnata& e) override;
  void su(const CartaGiocata& e) override;
  void su(const CartePrese& e) override;
  void su(const CartaPosata& e) override;
  void su(const Scopa& e) override;
  void su(const FineGiocata& e) override;
  void su(const RaccoltaFinale& e) override;

 private:
  Contesto& ctx_;
};

}  // namespace cartavolo
