// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/layout_punteggio.h"

#include <algorithm>
#include <cmath>

namespace cartavolo::layout_punteggio {

namespace {
// Between the rows area and the card band.
constexpr double STACCO_FASCIA = 5;
}  // namespace

// Each factor is the outer size over the design size of 1024 x 779.2 pixels, so a window 2048
// pixels wide gives x = 2.
Scala scala(double larghezza, double altezza) {
  return {larghezza / LARGHEZZA_PROGETTO, altezza / ALTEZZA_PROGETTO};
}

// With a client area 1000 wide, team 2 starts at 1000 - 315 - 10 = 675 and its last column ends at
// 990.
double left_coppia(int coppia, double larghezza_client) {
  return coppia == 1 ? 0 : larghezza_client - LARGHEZZA_COPPIA - MARGINE;
}

double altezza_fascia(const Scala& sc) {
  return ALTEZZA_SETTANTA * sc.y;
}

double x_titolo(double larghezza_client) {
  return larghezza_client / 2 - 80;
}

Rettangolo intestazione(int coppia, double larghezza_client, const Scala& sc) {
  return {left_coppia(coppia, larghezza_client), altezza_fascia(sc), LARGHEZZA_COPPIA,
          ALTEZZA_INTESTAZIONE * sc.y};
}

// Headings sit right under the team header and keep their pixel size; only their top follows the
// scale.
Rettangolo colonna(int coppia, int k, double larghezza_client, const Scala& sc) {
  const Rettangolo i = intestazione(coppia, larghezza_client, sc);
  return {i.left + LARGHEZZA_CELLA * k, i.top + i.height, LARGHEZZA_CELLA, ALTEZZA_CELLA};
}

Rettangolo immagine_settanta(int immagine, double larghezza_client, const Scala& sc) {
  const double w = LARGHEZZA_SETTANTA * sc.x;
  const bool prima = immagine <= 4;
  // Team 1's pictures count from 65, team 2's from 60 past its columns. Pictures 5..8 become i =
  // 1..4, so each team's first picture lies one width past its offset.
  const double scarto = prima ? 65 : left_coppia(2, larghezza_client) + 60;
  const int i = prima ? immagine : immagine - 4;
  return {scarto + i * w, 0, w, altezza_fascia(sc)};
}

FasciaCarte fascia_carte(double altezza_client, double altezza_carta) {
  // With a client height of 700 and cards 120 high, riga1 = 535 and riga2 = 615. The band then
  // runs from 525 to 735, below the bottom edge.
  const double riga1 = std::lround(altezza_client - 4 * altezza_carta / 3 - 5);
  const double riga2 = std::lround(altezza_client - 2 * altezza_carta / 3 - 5);
  return {riga1 - 10, riga1, riga2, riga2 + altezza_carta};
}

Rettangolo carta_presa(int i, int n, double top, double larghezza_carta, double altezza_carta,
                       double larghezza_client) {
  const double w = 2 * larghezza_carta / 3;
  double passo = larghezza_carta / 3;
  // The step is half of the shrunk width. With cards 90 wide, 40 cards and a client 1000 wide,
  // (1000 - 20 - 60) / 39 gives a step of about 23.6, so the last card ends MARGINE short of the
  // edge.
  if (n > 1) passo = std::min(passo, (larghezza_client - 2 * MARGINE - w) / (n - 1));
  return {MARGINE + (i - 1) * passo, top, w, 2 * altezza_carta / 3};
}

Rettangolo area_righe(double larghezza_client, double altezza_client, double altezza_carta,
                      const Scala& sc) {
  const Rettangolo c = colonna(1, 0, larghezza_client, sc);
  const double top = c.top + c.height;
  const double fondo = fascia_carte(altezza_client, altezza_carta).top - STACCO_FASCIA;
  // The height is clamped to zero when the band rises above the headings.
  return {0, top, larghezza_client, std::max(0.0, fondo - top)};
}

Rettangolo cella(int riga, int coppia, int k, double larghezza_client) {
  // The position is relative to the scrolling sheet, not the client area.
  return {left_coppia(coppia, larghezza_client) + LARGHEZZA_CELLA * k, riga * ALTEZZA_CELLA,
          LARGHEZZA_CELLA, ALTEZZA_CELLA};
}

Rettangolo totale(int righe, int coppia, double larghezza_client) {
  return {left_coppia(coppia, larghezza_client), righe * ALTEZZA_CELLA, LARGHEZZA_COPPIA,
          ALTEZZA_CELLA};
}

}  // namespace cartavolo::layout_punteggio
