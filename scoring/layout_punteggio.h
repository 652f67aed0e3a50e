// SPDX-License-Identifier: GPL-3.0-or-later
// Where the score window puts things, in pixels of its client area. The
// pictures and the header height follow the window's size from its design
// size; the sheet's columns keep their size in pixels.
#pragma once

#include "platform/finestra.h"

namespace cartavolo::layout_punteggio {

// The window as designed: 15360 x 11688 twips, 15 twips to the pixel.
constexpr double LARGHEZZA_PROGETTO = 15360.0 / 15;
constexpr double ALTEZZA_PROGETTO = 11688.0 / 15;
// At that size: a primiera picture (372 x 600 twips) and a team header's height.
constexpr double LARGHEZZA_SETTANTA = 372.0 / 15;
constexpr double ALTEZZA_SETTANTA = 600.0 / 15;
constexpr double ALTEZZA_INTESTAZIONE = 240.0 / 15;
// A team's five columns, each cell, and the room kept at the sides.
constexpr double LARGHEZZA_COPPIA = 315;
constexpr double LARGHEZZA_CELLA = 63;
constexpr double ALTEZZA_CELLA = 22;
constexpr double MARGINE = 10;

// From the design size to the window's outer size in pixels.
struct Scala {
  double x = 1;
  double y = 1;
};
Scala scala(double larghezza, double altezza);

// Where a team's columns start: team 1 at the left edge, team 2 so that its
// last column ends MARGINE short of the right edge.
double left_coppia(int coppia, double larghezza_client);

// The title band holds the primiera pictures and is as high as they are.
double altezza_fascia(const Scala& sc);
// Top-left corner of the "S C O R E S" title.
double x_titolo(double larghezza_client);
constexpr double Y_TITOLO = 10;

Rettangolo intestazione(int coppia, double larghezza_client, const Scala& sc);
// Heading k = 0..4 of a team's columns.
Rettangolo colonna(int coppia, int k, double larghezza_client, const Scala& sc);
// Picture 1..8: team 1's suits, then team 2's; the first sits one picture
// width past its team's offset.
Rettangolo immagine_settanta(int immagine, double larghezza_client, const Scala& sc);

// The captured cards: two rows at the bottom on a dark band.
struct FasciaCarte {
  double top;    // of the band
  double riga1;  // top of team 1's row
  double riga2;  // top of team 2's row
  double fondo;  // bottom of the band, past the window's bottom edge
};
FasciaCarte fascia_carte(double altezza_client, double altezza_carta);
// Card i (1..n) of a row of n cards at `top`: each covers the right half of
// the one before, closer still when the row would run past the right edge.
Rettangolo carta_presa(int i, int n, double top, double larghezza_carta, double altezza_carta,
                       double larghezza_client);

// The rows below the headings, ending above the card band; they scroll.
Rettangolo area_righe(double larghezza_client, double altezza_client, double altezza_carta,
                      const Scala& sc);
// In the rows area: cell k of a team in row `riga` (0 the first hand), and a
// team's total below `righe` rows.
Rettangolo cella(int riga, int coppia, int k, double larghezza_client);
Rettangolo totale(int righe, int coppia, double larghezza_client);

}  // namespace cartavolo::layout_punteggio
