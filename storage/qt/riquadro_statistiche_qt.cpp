// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/qt/riquadro_statistiche_qt.h"

#include <QPainter>

#include "model/colori.h"

namespace cartavolo {

namespace {

// The frame's size in twips, and where the two lines stand in it.
constexpr double LARGHEZZA_TWIPS = 430;
constexpr double ALTEZZA_TWIPS = 2640;
constexpr double FONDO_TWIPS = 2650;
constexpr int SPESSORE_PX = 8;

struct Linea {
  double x1, x2;  // twips
  Colore colore;
};
constexpr Linea ROSSA{120, 132, colori::barra_vittorie};
constexpr Linea VERDE{310, 322, colori::barra_altre};

}  // namespace

RiquadroStatistiche::RiquadroStatistiche(QWidget* padre) : QWidget(padre) {
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor::fromRgb(colori::riquadro_adv));
  setPalette(p);
}

void RiquadroStatistiche::barre(int top_rossa, int top_verde, bool visibili) {
  top_rossa_ = top_rossa;
  top_verde_ = top_verde;
  visibili_ = visibili;
  update();
}

void RiquadroStatistiche::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  if (!visibili_) return;
  const double sx = width() / LARGHEZZA_TWIPS;
  const double sy = height() / ALTEZZA_TWIPS;
  // A line 8 pixels thick whose ends lie 12 twips apart across (less than a
  // pixel): drawn upright, so that a bar of zero height shows nothing at all.
  auto linea = [&](const Linea& l, int top) {
    const double centro = (l.x1 + l.x2) / 2 * sx;
    p.fillRect(QRectF(centro - SPESSORE_PX / 2.0, top * sy, SPESSORE_PX, (FONDO_TWIPS - top) * sy),
               QColor::fromRgb(l.colore));
  };
  linea(ROSSA, top_rossa_);
  linea(VERDE, top_verde_);
}

}  // namespace cartavolo
