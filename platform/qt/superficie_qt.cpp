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

// The image is rebuilt only to grow or for a new ratio. Example: a 1000 x 800 image asked for 900
// x 900 becomes 1000 x 900, which at ratio 1.5 is 1500 x 1350 device pixels.
void SuperficieQt::ridimensiona(QSize dimensione, qreal rapporto) {
  // An empty size or a ratio not above zero changes nothing, not even the area.
  if (dimensione.isEmpty() || rapporto <= 0) return;
  area_ = dimensione;
  // Before any image, QSize() is invalid, so expandedTo gives the new size itself.
  const QSize logica = dispositivo_.isEmpty() ? QSize() : tutta().size();
  const QSize serve = logica.expandedTo(dimensione);
  if (serve == logica && rapporto == rapporto_) return;
  // Rounded up, so that at a fractional ratio the device pixels cover every logical one.
  const QSize dispositivo(int(std::ceil(serve.width() * rapporto)),
                          int(std::ceil(serve.height() * rapporto)));
  if (dispositivo_.isEmpty() || (tinta_ && *tinta_ == sfondo_)) {
    // Nothing drawn: still one colour, now larger.
    dispositivo_ = dispositivo;
    rapporto_ = rapporto;
    tinta_ = sfondo_;
    segnala(tutta());
    return;
  }
  // A pending single colour is painted into the image first, so the copy below carries it.
  prepara();
  // Three bytes a pixel: the surface is opaque, and a fourth byte would make
  // it a third larger (2 MB more at 1920 x 1080) for nothing it shows.
  QImage nuova(dispositivo, QImage::Format_RGB888);
  nuova.setDevicePixelRatio(rapporto);
  nuova.fill(colore(sfondo_));
  // Drawn at its logical size: rescaled only when the ratio changed.
  QPainter p(&nuova);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The old image keeps its own ratio and so is scaled when that changed; the parts it does not
  // reach keep the background.
  p.drawImage(QPoint(0, 0), immagine_);
  p.end();
  immagine_ = std::move(nuova);
  dispositivo_ = dispositivo;
  rapporto_ = rapporto;
  segnala(tutta());
}

void SuperficieQt::prepara() {
  // Once the image is real this does nothing, which is why every drawing may call it.
  if (!tinta_) return;
  // Reallocated only when size or ratio no longer match; otherwise the old pixels are simply
  // overwritten by the fill.
  if (immagine_.size() != dispositivo_ || immagine_.devicePixelRatio() != rapporto_) {
    immagine_ = QImage(dispositivo_, QImage::Format_RGB888);
    immagine_.setDevicePixelRatio(rapporto_);
  }
  immagine_.fill(colore(*tinta_));
  tinta_.reset();
}

const QImage& SuperficieQt::immagine() {
  prepara();
  return immagine_;
}

// The whole image in logical pixels.
QRect SuperficieQt::tutta() const {
  // Example: 1500 x 1350 device pixels at ratio 1.5 give 1000 x 900.
  return QRect(QPoint(0, 0), (QSizeF(dispositivo_) / rapporto_).toSize());
}

void SuperficieQt::mostra(QPainter& p, const QRect& area) const {
  if (tinta_) {
    // Clipped to the surface: any part of the area beyond it is left as the painter had it.
    p.fillRect(area & tutta(), colore(*tinta_));
    return;
  }
  const qreal r = immagine_.devicePixelRatio();
  // The logical area maps to device pixels: at ratio 2 a 10 x 10 area at (5, 5) copies 20 x 20
  // pixels from (10, 10).
  p.drawImage(QRectF(area), immagine_,
              QRectF(area.x() * r, area.y() * r, area.width() * r, area.height() * r));
}

void SuperficieQt::segnala(const QRect& r) {
  if (aggiornato) aggiornato(r);
}

void SuperficieQt::dipingi(int immagine, double x, double y, double w, double h) {
  disegna([&](PittoreQt& p) { return p.dipingi(immagine, x, y, w, h); });
}

void SuperficieQt::riempi(double x1, double y1, double x2, double y2, Colore c) {
  disegna([&](PittoreQt& p) { return p.riempi(x1, y1, x2, y2, c); });
}

void SuperficieQt::contorno(double x1, double y1, double x2, double y2, Colore c) {
  disegna([&](PittoreQt& p) { return p.contorno(x1, y1, x2, y2, c); });
}

void SuperficieQt::stampa(double x, double y, std::string_view testo, int punti, Colore c) {
  disegna([&](PittoreQt& p) { return p.stampa(x, y, testo, punti, c); });
}

Rettangolo SuperficieQt::riquadro_testo(double x, double y, std::string_view testo,
                                        int punti) const {
  return PittoreQt::riquadro_testo(x, y, testo, punti);
}

Colore SuperficieQt::pixel(double x, double y) const {
  // The first device pixel of the logical one.
  const qreal r = rapporto_;
  // Example: x 10.7 at ratio 1.5 floors to 10, then to column 15.
  const QPoint p(px(std::floor(std::floor(x) * r)), px(std::floor(std::floor(y) * r)));
  // Outside the image the background colour is reported.
  if (!QRect(QPoint(0, 0), dispositivo_).contains(p)) return sfondo_;
  if (tinta_) return *tinta_;
  // The mask drops the alpha byte, leaving red, green and blue.
  return immagine_.pixel(p) & 0xFFFFFF;
}

void SuperficieQt::pulisci() {
  // Before the first resize there is nothing to clear or repaint.
  if (dispositivo_.isEmpty()) return;
  // Clearing only sets the colour; the old pixels stay until prepara fills them at the next
  // drawing.
  tinta_ = sfondo_;
  segnala(tutta());
}

}  // namespace cartavolo
