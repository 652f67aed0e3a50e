// SPDX-License-Identifier: GPL-3.0-or-later
// A card's picture element: never shown itself, it remembers where the card
// was last painted (left, top) and carries the capture mark.
#pragma once

namespace cartavolo {

struct Elemento {
  double left = 0;
  double top = 0;
  // The card, lying on the table, is marked for a capture (the red frame).
  bool segnata = false;

  void sposta(double x, double y) {
    left = x;
    top = y;
  }
};

}  // namespace cartavolo
