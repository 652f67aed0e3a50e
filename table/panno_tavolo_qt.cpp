// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/panno_tavolo_qt.h"

#include <QMouseEvent>
#include <QPainter>

namespace cartavolo {

PannoTavolo::PannoTavolo(SuperficieQt& superficie, QWidget* genitore)
    : QWidget(genitore), superficie_(superficie) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  superficie_.aggiornato = [this](const QRect& r) { update(r); };
}

void PannoTavolo::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.drawImage(e->rect(), superficie_.immagine(), e->rect());
}

void PannoTavolo::resizeEvent(QResizeEvent*) {
  superficie_.ridimensiona(size());
}

// Every press counts, with any button. The second press of a double click
// comes as a double-click event, which QWidget hands to this same function:
// a double click is two presses.
void PannoTavolo::mousePressEvent(QMouseEvent* e) {
  if (alla_pressione) alla_pressione(e->position());
}

}  // namespace cartavolo
