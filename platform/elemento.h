// SPDX-License-Identifier: GPL-3.0-or-later
// A picture element: never shown for cards, it remembers where its picture was
// last painted (left, top) and carries a short tag ("SEL" marks a capture).
#pragma once

#include <string>

namespace cartavolo {

struct Elemento {
  double left = 0;
  double top = 0;
  std::string tag;
  bool visible = false;

  void sposta(double x, double y) {
    left = x;
    top = y;
  }
};

}  // namespace cartavolo
