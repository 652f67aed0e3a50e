// SPDX-License-Identifier: GPL-3.0-or-later
// A label that shows one of the table's pictures at its natural size and
// holds it only while shown: the panel's picture alone takes three quarters
// of a megabyte, and the panel shows only as a match starts.
#pragma once

#include <QLabel>

#include "platform/qt/immagini_svg.h"

namespace cartavolo {

class EtichettaImmagine : public QLabel {
 public:
  EtichettaImmagine(ImmaginiSvg& immagini, int immagine, QWidget* genitore);

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  ImmaginiSvg& immagini_;
  int immagine_;
};

}  // namespace cartavolo
