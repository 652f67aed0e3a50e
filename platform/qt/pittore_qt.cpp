// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/pittore_qt.h"

#include <QFont>
#include <QFontMetrics>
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

QRect PittoreQt::dipingi(int immagine, double x, double y, double w, double h) {
  // The size is rounded once, on its own: taken from the rounded corners, a
  // card would come a pixel wider or taller at some places than at others,
  // and every such size would be one more rendering of all forty cards.
  const QSize dispositivo(px(w * rapporto_), px(h * rapporto_));
  if (dispositivo.isEmpty()) return {};
  // From a whole pixel, at the device pixels it covers, copied 1:1.
  const QRectF dove(QPointF(px(x), px(y)), QSizeF(dispositivo) / rapporto_);
  p_.drawImage(dove, immagini_.immagine(immagine, dispositivo));
  return dove.toAlignedRect();
}

QRect PittoreQt::riempi(double x1, double y1, double x2, double y2, Colore c) {
  const QRect r = rettangolo(x1, y1, x2, y2);
  p_.fillRect(r, colore(c));
  return r;
}

QRect PittoreQt::contorno(double x1, double y1, double x2, double y2, Colore c) {
  // Four one-unit strips rather than a pen, so that the outline covers whole
  // logical pixels at any device ratio.
  const QRect r = rettangolo(x1, y1, x2, y2);
  const QColor q = colore(c);
  p_.fillRect(QRect(r.left(), r.top(), r.width(), 1), q);
  p_.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), q);
  p_.fillRect(QRect(r.left(), r.top(), 1, r.height()), q);
  p_.fillRect(QRect(r.right(), r.top(), 1, r.height()), q);
  return r;
}

QRect PittoreQt::stampa(double x, double y, std::string_view testo, int punti, Colore c) {
  const QFont font = carattere(punti);
  const QFontMetrics metriche(font);
  p_.save();
  p_.setFont(font);
  p_.setPen(colore(c));
  p_.setRenderHint(QPainter::TextAntialiasing);
  p_.drawText(QPointF(x, y + metriche.ascent()), testo_qt(testo));
  p_.restore();
  const Rettangolo r = riquadro_testo(x, y, testo, punti);
  return QRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

Rettangolo PittoreQt::riquadro_testo(double x, double y, std::string_view testo, int punti) {
  const QFontMetrics metriche(carattere(punti));
  const QRect b = metriche.boundingRect(testo_qt(testo));
  // Smoothing and overhanging glyphs may reach a pixel beyond the advance.
  const double larghezza = std::max(metriche.horizontalAdvance(testo_qt(testo)), b.right()) + 2;
  return {x - 1, y, larghezza + 1, double(metriche.height() + 1)};
}

}  // namespace cartavolo
