// SPDX-License-Identifier: GPL-3.0-or-later
// The persistent drawing surface of the table window. Whatever is painted stays
// until it is painted over, filled or the surface is cleared; the window repaints
// itself from it. Coordinates are table units (one unit per screen pixel).
#pragma once

#include <string_view>

#include "model/colori.h"

namespace cartavolo {

struct Rettangolo {
  double left = 0, top = 0, width = 0, height = 0;
};

class Superficie {
 public:
  virtual ~Superficie() = default;
  // False for a surface nobody sees: what is only drawing may then be skipped.
  virtual bool disegna() const { return true; }

  // W and H: the drawing area in table units.
  virtual double larghezza() const = 0;
  virtual double altezza() const = 0;

  // Paints a picture (see immagini.h) stretched into the rectangle.
  virtual void dipingi(int immagine, double x, double y, double w, double h) = 0;
  // Fills the rectangle with corners (x1, y1) and (x2, y2), both included.
  virtual void riempi(double x1, double y1, double x2, double y2, Colore c) = 0;
  // A one-unit outline through the two corners.
  virtual void contorno(double x1, double y1, double x2, double y2, Colore c) = 0;
  // Prints text with its top-left corner at (x, y).
  virtual void stampa(double x, double y, std::string_view testo, int punti, Colore c) = 0;
  // The rectangle stampa covers for the same text at the same place.
  virtual Rettangolo riquadro_testo(double x, double y, std::string_view testo,
                                    int punti) const = 0;
  virtual Colore pixel(double x, double y) const = 0;
  // Clears the whole surface to the background colour.
  virtual void pulisci() = 0;
  virtual void sfondo(Colore c) = 0;
};

}  // namespace cartavolo
