// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics frame: two bars 8 pixels thick, red for the matches won and
// green for the others, drawn in the frame's own 430 x 2640 twips whatever
// size the frame has on the screen, over the back colour of its palette.
#pragma once

#include <QWidget>

namespace cartavolo {

class RiquadroStatistiche : public QWidget {
 public:
  explicit RiquadroStatistiche(QWidget* padre = nullptr);

  // Tops in twips of the frame; the bottoms stay at 2650.
  void barre(int top_rossa, int top_verde, bool visibili);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int top_rossa_ = 2640;
  int top_verde_ = 2640;
  bool visibili_ = false;
};

}  // namespace cartavolo
