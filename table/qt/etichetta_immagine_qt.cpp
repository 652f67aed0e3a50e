// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/qt/etichetta_immagine_qt.h"

#include <QApplication>
#include <QHideEvent>
#include <QShowEvent>
#include <QTimer>

namespace cartavolo {

EtichettaImmagine::EtichettaImmagine(ImmaginiSvg& immagini, int immagine, QWidget* genitore)
    : QLabel(genitore), immagini_(immagini), immagine_(immagine) {
  const Dimensione d = dimensione_immagine(immagine);
  resize(d.larghezza, d.altezza);
}

// The pictures carry lettering, which takes longer to render than the cloth to
// show: the picture comes with the next events. At the start the window must
// stay free meanwhile to answer the manager's expose, which under Xvfb brings
// the cloth's first sight. A window minimised and restored keeps its pictures.
void EtichettaImmagine::showEvent(QShowEvent* e) {
  if (e->spontaneous()) return;
  QTimer::singleShot(0, this, [this] {
    if (!isVisible() || !pixmap().isNull()) return;
    const Dimensione d = dimensione_immagine(immagine_);
    setPixmap(immagini_.pixmap(immagine_, QSize(d.larghezza, d.altezza),
                               qApp->devicePixelRatio()));
  });
}

void EtichettaImmagine::hideEvent(QHideEvent* e) {
  if (!e->spontaneous()) setPixmap(QPixmap());
}

}  // namespace cartavolo
