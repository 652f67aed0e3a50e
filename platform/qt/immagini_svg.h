// SPDX-License-Identifier: GPL-3.0-or-later
// The card faces, backs and title pictures, drawn from SVG at exactly the size
// they are painted, so they stay crisp at any window size. Nothing of a file
// is held: it is read and parsed when a size of its picture is needed, and the
// renderings most recently used are kept, up to a budget.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "platform/immagini.h"

class QSvgRenderer;

namespace cartavolo {

// `svg` drawn to fill a transparent image of `dimensione` pixels; a damaged
// picture leaves it transparent.
QImage rendi_svg(QSvgRenderer& svg, QSize dimensione);

class ImmaginiSvg {
 public:
  // Finds every picture's file in `cartella`; on a missing or unreadable
  // file returns false and names it in `errore`.
  bool carica(const QString& cartella, QString& errore);
  // Picture `immagine` rendered at `dimensione` pixels. The reference holds
  // until the next call.
  const QImage& immagine(int immagine, QSize dimensione);
  // For a widget, which holds its picture itself: `dimensione` logical
  // pixels, rendered at `rapporto` device pixels to each, and not kept here.
  QPixmap pixmap(int immagine, QSize dimensione, qreal rapporto);
  // How many renderings are kept, their bytes, and the most they may take.
  std::size_t rese() const { return resi_.size(); }
  qsizetype byte_rese() const { return byte_; }
  qsizetype byte_massimi() const { return byte_massimi_; }

 private:
  using Chiave = std::pair<int, std::pair<int, int>>;
  struct Resa {
    QImage immagine;
    std::uint64_t uso;
  };
  QImage rendi(int immagine, QSize dimensione) const;
  void fai_posto(qsizetype serve);

  std::array<QString, NUM_IMMAGINI + 1> percorsi_;
  std::map<Chiave, Resa> resi_;
  std::uint64_t orologio_ = 0;
  qsizetype byte_ = 0;
  qsizetype byte_massimi_ = 0;
};

}  // namespace cartavolo
