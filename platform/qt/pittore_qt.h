// SPDX-License-Identifier: GPL-3.0-or-later
// The surface's drawing operations on any QPainter: the table's backing image
// keeps what they paint, while the score window, which can draw itself again
// from what it shows, paints them straight onto its widget at every repaint.
// Coordinates are logical pixels; pictures are rendered at the device pixels
// they cover.
#pragma once

#include <QPainter>
#include <QRect>
#include <string_view>

#include "platform/qt/immagini_svg.h"
#include "platform/superficie.h"

namespace cartavolo {

class PittoreQt {
 public:
  // `rapporto`: the device pixels of the painter's device to a logical pixel.
  PittoreQt(QPainter& p, ImmaginiSvg& immagini, qreal rapporto)
      : p_(p), immagini_(immagini), rapporto_(rapporto) {}

  // Each returns the logical rectangle it touched.
  QRect dipingi(int immagine, double x, double y, double w, double h);
  QRect riempi(double x1, double y1, double x2, double y2, Colore c);
  QRect contorno(double x1, double y1, double x2, double y2, Colore c);
  QRect stampa(double x, double y, std::string_view testo, int punti, Colore c);
  static Rettangolo riquadro_testo(double x, double y, std::string_view testo, int punti);

 private:
  QPainter& p_;
  ImmaginiSvg& immagini_;
  qreal rapporto_;
};

}  // namespace cartavolo
