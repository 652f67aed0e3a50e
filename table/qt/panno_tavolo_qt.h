// SPDX-License-Identifier: GPL-3.0-or-later
// The cloth: shows the backing image and reports presses in table units.
#pragma once

#include <QRegion>
#include <QWidget>
#include <functional>

#include "platform/qt/superficie_qt.h"

namespace cartavolo {

class PannoTavolo : public QWidget {
  Q_OBJECT

 public:
  PannoTavolo(SuperficieQt& superficie, QWidget* genitore);
  std::function<void(QPointF)> alla_pressione;
  // Paints at once what the game has painted since the cloth was last shown.
  void mostra_subito();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  SuperficieQt& superficie_;
  QRegion da_mostrare_;
};

}  // namespace cartavolo
