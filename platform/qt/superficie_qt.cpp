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

void SuperficieQt::ridimensiona(QSize dimensione) {
  if (dimensione.isEmpty()) return;
  area_ = dimensione;
  const QSize serve = immagine_.size().expandedTo(dimensione);
  if (serve == immagine_.size()) return;
  QImage nuova(serve, QImage::Format_RGB32);
  nuova.fill(colore(sfondo_));
  if (!immagine_.isNull()) {
    QPainter p(&nuova);
    p.drawImage(0, 0, immagine_);
  }
  immagine_ = std::move(nuova);
  segnala(immagine_.rect());
}

void SuperficieQt::segnala(const QRect& r) {
  if (aggiornato) aggiornato(r);
}

void SuperficieQt::dipingi(int immagine, double x, double y, double w, double h) {
  // Whole pixels, so that neighbouring cards keep the gaps the layout gives.
  const QRect dove(QPoint(px(x), px(y)), QPoint(px(x + w) - 1, px(y + h) - 1));
  if (dove.isEmpty()) return;
  QPainter p(&immagine_);
  p.drawImage(dove.topLeft(), immagini_.immagine(immagine, dove.size()));
  segnala(dove);
}

void SuperficieQt::riempi(double x1, double y1, double x2, double y2, Colore c) {
  const QRect r = rettangolo(x1, y1, x2, y2);
  QPainter p(&immagine_);
  p.fillRect(r, colore(c));
  segnala(r);
}

void SuperficieQt::contorno(double x1, double y1, double x2, double y2, Colore c) {
  const QRect r = rettangolo(x1, y1, x2, y2);
  QPainter p(&immagine_);
  p.setPen(QPen(colore(c), 1));
  p.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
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
  const QPoint p(px(std::floor(x)), px(std::floor(y)));
  if (!immagine_.rect().contains(p)) return sfondo_;
  return immagine_.pixel(p) & 0xFFFFFF;
}

void SuperficieQt::pulisci() {
  immagine_.fill(colore(sfondo_));
  segnala(immagine_.rect());
}

}  // namespace cartavolo
