// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/immagini_svg.h"

#include <QFileInfo>
#include <QPainter>

namespace cartavolo {

namespace {
// A window resize brings a new card size; old sizes are dropped past this many.
constexpr std::size_t MASSIMO_RESI = 8 * (NUM_IMMAGINI + 1);
}  // namespace

bool ImmaginiSvg::carica(const QString& cartella, QString& errore) {
  for (int i = 1; i <= NUM_IMMAGINI; ++i) {
    const QString percorso = cartella + "/" + QString::fromStdString(file_immagine(i));
    if (!QFileInfo::exists(percorso)) {
      errore = "missing card picture " + percorso;
      return false;
    }
    auto svg = std::make_unique<QSvgRenderer>(percorso);
    if (!svg->isValid()) {
      errore = "unreadable card picture " + percorso;
      return false;
    }
    svg_[i] = std::move(svg);
  }
  resi_.clear();
  return true;
}

const QImage& ImmaginiSvg::immagine(int immagine, QSize dimensione) {
  const auto chiave =
      std::make_pair(immagine, std::make_pair(dimensione.width(), dimensione.height()));
  auto it = resi_.find(chiave);
  if (it != resi_.end()) return it->second;
  if (resi_.size() >= MASSIMO_RESI) resi_.clear();
  QImage resa(dimensione.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  resa.fill(Qt::transparent);
  QPainter pittore(&resa);
  pittore.setRenderHint(QPainter::Antialiasing);
  svg_[immagine]->render(&pittore, QRectF(QPointF(0, 0), QSizeF(resa.size())));
  pittore.end();
  return resi_.emplace(chiave, std::move(resa)).first->second;
}

QPixmap ImmaginiSvg::pixmap(int immagine, QSize dimensione, qreal rapporto) {
  const QSize dispositivo(qRound(dimensione.width() * rapporto),
                          qRound(dimensione.height() * rapporto));
  QPixmap p = QPixmap::fromImage(this->immagine(immagine, dispositivo));
  p.setDevicePixelRatio(rapporto);
  return p;
}

}  // namespace cartavolo
