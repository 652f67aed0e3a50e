// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface on a backing image: everything painted stays there and
// the window repaints from it.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>

#include "platform/qt/immagini_svg.h"
#include "platform/superficie.h"

namespace cartavolo {

class SuperficieQt : public Superficie {
 public:
  explicit SuperficieQt(ImmaginiSvg& immagini) : immagini_(immagini) {}

  // The drawing area changed size. The backing image only ever grows, so what
  // was painted survives a window made smaller for a while; the layout
  // follows the area's own size.
  void ridimensiona(QSize dimensione);
  const QImage& immagine() const { return immagine_; }
  // Called with the area each paint touched, for the window to repaint it.
  std::function<void(const QRect&)> aggiornato;

  double larghezza() const override { return area_.width(); }
  double altezza() const override { return area_.height(); }
  void dipingi(int immagine, double x, double y, double w, double h) override;
  void riempi(double x1, double y1, double x2, double y2, Colore c) override;
  void contorno(double x1, double y1, double x2, double y2, Colore c) override;
  void stampa(double x, double y, std::string_view testo, int punti, Colore c) override;
  Rettangolo riquadro_testo(double x, double y, std::string_view testo, int punti) const override;
  Colore pixel(double x, double y) const override;
  void pulisci() override;
  void sfondo(Colore c) override { sfondo_ = c; }

 private:
  void segnala(const QRect& r);

  ImmaginiSvg& immagini_;
  QImage immagine_;
  QSize area_;
  Colore sfondo_ = 0x007000;
};

}  // namespace cartavolo
