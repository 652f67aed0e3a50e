// SPDX-License-Identifier: GPL-3.0-or-later
// The card faces, backs and title pictures, drawn from SVG at exactly the size
// they are painted, so they stay crisp at any window size. Each size is
// rendered once and kept.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <array>
#include <map>
#include <memory>
#include <utility>

#include "platform/immagini.h"

namespace cartavolo {

class ImmaginiSvg {
 public:
  // Reads every picture from `cartella`; on a missing or unreadable file
  // returns false and names it in `errore`.
  bool carica(const QString& cartella, QString& errore);
  // Picture `immagine` rendered at `dimensione` pixels.
  const QImage& immagine(int immagine, QSize dimensione);
  // For a widget: `dimensione` logical pixels, rendered at `rapporto` device
  // pixels to each.
  QPixmap pixmap(int immagine, QSize dimensione, qreal rapporto);
  // How many renderings are kept.
  std::size_t rese() const { return resi_.size(); }

 private:
  std::array<std::unique_ptr<QSvgRenderer>, NUM_IMMAGINI + 1> svg_;
  std::map<std::pair<int, std::pair<int, int>>, QImage> resi_;
};

}  // namespace cartavolo
