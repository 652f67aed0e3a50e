// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface on a backing image: everything painted stays there and
// the window repaints from it. The game paints in table units (logical
// pixels); the image holds every device pixel of the screen, so that on a
// high-density screen the cards and the text are drawn at its full resolution.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <optional>

#include "platform/qt/immagini_svg.h"
#include "platform/qt/pittore_qt.h"
#include "platform/superficie.h"

namespace cartavolo {

class SuperficieQt : public Superficie {
 public:
  explicit SuperficieQt(ImmaginiSvg& immagini) : immagini_(immagini) {}

  // The drawing area changed size. The backing image only ever grows, so what
  // was painted survives a window made smaller for a while; the layout
  // follows the area's own size. `rapporto` is the screen's device pixels per
  // logical pixel; a new ratio redraws what was painted at the new one.
  void ridimensiona(QSize dimensione, qreal rapporto = 1);
  // The backing image, at device pixels (its devicePixelRatio set).
  const QImage& immagine();
  // Paints the logical rectangle `area` of the surface at the same place of `p`.
  void mostra(QPainter& p, const QRect& area) const;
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
  // Every drawing goes on the image made real, and the area it touched is
  // shown.
  template <class Disegno>
  void disegna(Disegno disegno) {
    prepara();
    QPainter p(&immagine_);
    PittoreQt pittore(p, immagini_, rapporto_);
    segnala(disegno(pittore));
  }
  void segnala(const QRect& r);
  QRect tutta() const;
  // Before anything is drawn, the image is made real: at its size, filled
  // with the one colour it held.
  void prepara();

  ImmaginiSvg& immagini_;
  // Until something is drawn on a surface new or cleared, it is one colour
  // all over (`tinta_`) and `immagine_` may be stale or not made yet: the
  // window then shows the colour, and the start-up, whose first sight is the
  // bare cloth, neither fills nor converts a screenful of pixels for it.
  QImage immagine_;
  std::optional<Colore> tinta_;
  QSize dispositivo_{0, 0};
  qreal rapporto_ = 1;
  QSize area_;
  Colore sfondo_ = 0x007000;
};

}  // namespace cartavolo
