// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/immagini_svg.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include "model/avvisi.h"

namespace cartavolo {

namespace {

// What the kept renderings may take: three quarters of a screenful of
// pixels. Every card of a whole match at the table's sizes and the score
// window's fits in about half of one (5 MB at 1920 x 1080), and the cards
// grow with the screen; a rendering dropped costs a parse and a paint, about
// 2 ms (3.5 ms at twice the pixel density), when next needed.
qsizetype byte_per_le_rese() {
  const QScreen* schermo = QGuiApplication::primaryScreen();
  if (!schermo) return qsizetype(8) * 1024 * 1024;
  const QSizeF pixel = QSizeF(schermo->size()) * schermo->devicePixelRatio();
  return qsizetype(pixel.width() * pixel.height() * 4 * 3 / 4);
}

}  // namespace

bool ImmaginiSvg::carica(const QString& cartella, QString& errore) {
  for (int i = 1; i <= NUM_IMMAGINI; ++i) {
    const QString percorso = cartella + "/" + QString::fromStdString(file_immagine(i));
    QFile file(percorso);
    if (!file.exists()) {
      errore = "missing card picture " + percorso;
      return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
      errore = "unreadable card picture " + percorso;
      return false;
    }
    percorsi_[i] = percorso;
  }
  resi_.clear();
  byte_ = 0;
  byte_massimi_ = byte_per_le_rese();
  return true;
}

const QImage& ImmaginiSvg::immagine(int immagine, QSize dimensione) {
  const Chiave chiave(immagine, std::make_pair(dimensione.width(), dimensione.height()));
  auto it = resi_.find(chiave);
  if (it == resi_.end()) {
    QImage resa = rendi(immagine, dimensione);
    fai_posto(resa.sizeInBytes());
    byte_ += resa.sizeInBytes();
    it = resi_.emplace(chiave, Resa{std::move(resa), 0}).first;
  }
  it->second.uso = ++orologio_;
  return it->second.immagine;
}

// Read and parsed for this one rendering: the parsed document takes several
// times the file's size, and a rendering is kept anyway. Reading the file
// again costs a hundredth of the rendering.
QImage ImmaginiSvg::rendi(int immagine, QSize dimensione) const {
  QFile file(percorsi_[immagine]);
  QSvgRenderer svg(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
  if (!svg.isValid())
    avvisa(Argomento::file, "unreadable card picture " + percorsi_[immagine].toStdString());
  return rendi_svg(svg, dimensione.expandedTo(QSize(1, 1)));
}

QImage rendi_svg(QSvgRenderer& svg, QSize dimensione) {
  QImage resa(dimensione, QImage::Format_ARGB32_Premultiplied);
  resa.fill(Qt::transparent);
  if (!svg.isValid()) return resa;
  QPainter pittore(&resa);
  pittore.setRenderHint(QPainter::Antialiasing);
  svg.render(&pittore, QRectF(QPointF(0, 0), QSizeF(resa.size())));
  return resa;
}

// Drops the renderings least recently used until `serve` more bytes fit.
void ImmaginiSvg::fai_posto(qsizetype serve) {
  while (!resi_.empty() && byte_ + serve > byte_massimi_) {
    auto vecchia = resi_.begin();
    for (auto it = resi_.begin(); it != resi_.end(); ++it)
      if (it->second.uso < vecchia->second.uso) vecchia = it;
    byte_ -= vecchia->second.immagine.sizeInBytes();
    resi_.erase(vecchia);
  }
}

QPixmap ImmaginiSvg::pixmap(int immagine, QSize dimensione, qreal rapporto) {
  const QSize dispositivo(qRound(dimensione.width() * rapporto),
                          qRound(dimensione.height() * rapporto));
  QPixmap p = QPixmap::fromImage(rendi(immagine, dispositivo));
  p.setDevicePixelRatio(rapporto);
  return p;
}

}  // namespace cartavolo
