// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/superficie_qt.h"

#include <QPainter>
#include <cmath>

namespace cartavolo {

namespace {

int px(double v) {
  return static_cast<int>(std::lround(v));
}

QColor colore(Colore c) {
  return QColor::fromRgb(c);
}

}  // namespace

void SuperficieQt::ridimensiona(QSize dimensione, qreal rapporto) {
  if (dimensione.isEmpty() || rapporto <= 0) return;
  area_ = dimensione;
  const QSize logica = immagine_.isNull() ? QSize() : tutta().size();
  const QSize serve = logica.expandedTo(dimensione);
  if (serve == logica && rapporto == immagine_.devicePixelRatio()) return;
  // Three bytes a pixel: the surface is opaque, and a fourth byte would make
  // it a third larger (2 MB more at 1920 x 1080) for nothing it shows.
  QImage nuova(
      QSize(int(std::ceil(serve.width() * rapporto)), int(std::ceil(serve.height() * rapporto))),
      QImage::Format_RGB888);
  nuova.setDevicePixelRatio(rapporto);
  nuova.fill(colore(sfondo_));
  if (!immagine_.isNull()) {
    // Drawn at its logical size: rescaled only when the ratio changed.
    QPainter p(&nuova);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QPoint(0, 0), immagine_);
  }
  immagine_ = std::move(nuova);
  segnala(tutta());
}

// The whole image in logical pixels.
QRect SuperficieQt::tutta() const {
  return QRect(QPoint(0, 0), immagine_.deviceIndependentSize().toSize());
}

void SuperficieQt::mostra(QPainter& p, const QRect& area) const {
  const qreal r = immagine_.devicePixelRatio();
  p.drawImage(QRectF(area), immagine_,
              QRectF(area.x() * r, area.y() * r, area.width() * r, area.height() * r));
}

void SuperficieQt::segnala(const QRect& r) {
  if (aggiornato) aggiornato(r);
}

PittoreQt SuperficieQt::pittore(QPainter& p) const {
  return PittoreQt(p, immagini_, immagine_.devicePixelRatio());
}

void SuperficieQt::dipingi(int immagine, double x, double y, double w, double h) {
  QPainter p(&immagine_);
  segnala(pittore(p).dipingi(immagine, x, y, w, h));
}

void SuperficieQt::riempi(double x1, double y1, double x2, double y2, Colore c) {
  QPainter p(&immagine_);
  segnala(pittore(p).riempi(x1, y1, x2, y2, c));
}

void SuperficieQt::contorno(double x1, double y1, double x2, double y2, Colore c) {
  QPainter p(&immagine_);
  segnala(pittore(p).contorno(x1, y1, x2, y2, c));
}

void SuperficieQt::stampa(double x, double y, std::string_view testo, int punti, Colore c) {
  QPainter p(&immagine_);
  segnala(pittore(p).stampa(x, y, testo, punti, c));
}

Rettangolo SuperficieQt::riquadro_testo(double x, double y, std::string_view testo,
                                        int punti) const {
  return PittoreQt::riquadro_testo(x, y, testo, punti);
}

Colore SuperficieQt::pixel(double x, double y) const {
  // The first device pixel of the logical one.
  const qreal r = immagine_.devicePixelRatio();
  const QPoint p(px(std::floor(std::floor(x) * r)), px(std::floor(std::floor(y) * r)));
  if (!immagine_.rect().contains(p)) return sfondo_;
  return immagine_.pixel(p) & 0xFFFFFF;
}

void SuperficieQt::pulisci() {
  immagine_.fill(colore(sfondo_));
  segnala(tutta());
}

}  // namespace cartavolo
