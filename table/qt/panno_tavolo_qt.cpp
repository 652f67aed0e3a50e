// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/qt/panno_tavolo_qt.h"

#include <QMouseEvent>
#include <QPainter>

namespace cartavolo {

PannoTavolo::PannoTavolo(SuperficieQt& superficie, QWidget* genitore)
    : QWidget(genitore), superficie_(superficie) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  superficie_.aggiornato = [this](const QRect& r) {
    da_mostrare_ += r;
    update(r);
  };
}

// The waits of the game call this before they block: an update asked for in
// the middle of the game's painting was seen to stay unshown until some other
// event came (the human's turn then looked like another seat's).
void PannoTavolo::mostra_subito() {
  if (da_mostrare_.isEmpty() || !isVisible()) return;
  const QRegion r = da_mostrare_;
  da_mostrare_ = QRegion();
  repaint(r);
}

void PannoTavolo::paintEvent(QPaintEvent* e) {
  da_mostrare_ -= e->region();
  QPainter p(this);
  superficie_.mostra(p, e->rect());
}

void PannoTavolo::resizeEvent(QResizeEvent*) {
  superficie_.ridimensiona(size(), devicePixelRatioF());
}

// Every press counts, with any button. The second press of a double click
// comes as a double-click event, which QWidget hands to this same function:
// a double click is two presses.
void PannoTavolo::mousePressEvent(QMouseEvent* e) {
  if (alla_pressione) alla_pressione(e->position());
}

}  // namespace cartavolo
