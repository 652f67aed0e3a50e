// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/superficie_qt.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace cartavolo {

namespace {

int px(double v) {
  return static_cast<int>(std::lround(v));
}

// The rectangle with both corners included, whichever way they are given.
QRect rettangolo(double x1, double y1, double x2, double y2) {
  return QRect(QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2))).normalized();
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
  QImage nuova(
      QSize(int(std::ceil(serve.width() * rapporto)), int(std::ceil(serve.height() * rapporto))),
      QImage::Format_RGB32);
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

void SuperficieQt::dipingi(int immagine, double x, double y, double w, double h) {
  // Whole pixels, so that neighbouring cards keep the gaps the layout gives.
  const QRect dove(QPoint(px(x), px(y)), QPoint(px(x + w) - 1, px(y + h) - 1));
  if (dove.isEmpty()) return;
  // The picture is rendered at the device pixels it covers and copied 1:1.
  const qreal r = immagine_.devicePixelRatio();
  const QSize dispositivo(px(dove.width() * r), px(dove.height() * r));
  QPainter p(&immagine_);
  p.drawImage(QRectF(dove), immagini_.immagine(immagine, dispositivo));
  segnala(dove);
}

void SuperficieQt::riempi(double x1, double y1, double x2, double y2, Colore c) {
  const QRect r = rettangolo(x1, y1, x2, y2);
  QPainter p(&immagine_);
  p.fillRect(r, colore(c));
  segnala(r);
}

void SuperficieQt::contorno(double x1, double y1, double x2, double y2, Colore c) {
  // Four one-unit strips rather than a pen, so that the outline covers whole
  // logical pixels at any device ratio.
  const QRect r = rettangolo(x1, y1, x2, y2);
  QPainter p(&immagine_);
  const QColor q = colore(c);
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), q);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), q);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), q);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), q);
  segnala(r);
}

namespace {

QFont carattere(int punti) {
  QFont font("DejaVu Sans");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(px(punti * 96.0 / 72.0));
  return font;
}

QString testo_qt(std::string_view testo) {
  return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

}  // namespace

void SuperficieQt::stampa(double x, double y, std::string_view testo, int punti, Colore c) {
  const QFont font = carattere(punti);
  const QFontMetrics metriche(font);
  QPainter p(&immagine_);
  p.setFont(font);
  p.setPen(colore(c));
  p.setRenderHint(QPainter::TextAntialiasing);
  p.drawText(QPointF(x, y + metriche.ascent()), testo_qt(testo));
  const Rettangolo r = riquadro_testo(x, y, testo, punti);
  segnala(QRect(px(r.left), px(r.top), px(r.width), px(r.height)));
}

Rettangolo SuperficieQt::riquadro_testo(double x, double y, std::string_view testo,
                                        int punti) const {
  const QFontMetrics metriche(carattere(punti));
  const QRect b = metriche.boundingRect(testo_qt(testo));
  // Smoothing and overhanging glyphs may reach a pixel beyond the advance.
  const double larghezza = std::max(metriche.horizontalAdvance(testo_qt(testo)), b.right()) + 2;
  return {x - 1, y, larghezza + 1, double(metriche.height() + 1)};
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
