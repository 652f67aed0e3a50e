// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/layout.h"

#include <algorithm>
#include <cmath>

namespace cartavolo::layout {

namespace {
// The table's origin is its top left corner, so its full height and width are twice the centre's
// coordinates.
double altezza_tavolo(const Stato& s) {
  return 2 * s.centro_y;
}
double larghezza_tavolo(const Stato& s) {
  return 2 * s.centro_x;
}
// Vertical position of slot k in the side hands.
double y_laterale(const Stato& s, int slot) {
  const double n = s.carte_in_mano;
  // Side backs step by half a card scaled by fattore_laterale; with n = 10, slot 1 sits 6
  // half-steps above centro_y and slot 10 three below.
  return s.centro_y + (slot - 2 - n / 2) * s.larghezza_carta * s.fattore_laterale * 0.5;
}
}  // namespace

Rettangolo carta_mano(const Stato& s, int seggio, int slot) {
  const double w = s.larghezza_carta, h = s.altezza_carta, n = s.carte_in_mano;
  // Each slot is half a card right of the previous one, so cards overlap by half; with n = 10 and
  // w = 80, slot 1 starts 200 units left of centro_x.
  const double x_orizzontale = s.centro_x + (slot - 1 - n / 2) * w * 0.5;
  switch (seggio) {
    case 1:
      return {x_orizzontale, altezza_tavolo(s) - h - 10, w, h};
    case 3:
      return {x_orizzontale, 10, w, h};
    case 2:
      // The side seats are turned on their side, so width and height swap, 10 units in from the
      // table's edge.
      return {larghezza_tavolo(s) - h - 10, y_laterale(s, slot), h, w};
    default:
      return {10, y_laterale(s, slot), h, w};
  }
}

Rettangolo striscia_mano(const Stato& s) {
  const double w = s.larghezza_carta, h = s.altezza_carta, n = s.carte_in_mano;
  const double x0 = s.centro_x - n / 2 * w / 2;
  // The strip starts where slot 1 does and is n half-cards plus one more half wide; n = 10, w = 80
  // gives 440 units.
  return {x0, altezza_tavolo(s) - h - 10, (n + 1) * w / 2, h};
}

Rettangolo posto_griglia(const Stato& s, int c, int r) {
  const double w = s.larghezza_carta, h = s.altezza_carta;
  const int righe = s.tavolo.righe();
  // A grown table spreads its rows so the last one's top lands at 2h + 8, where row 3 starts when
  // there are three; with four rows the step is (2h + 8) / 3.
  const double passo = righe <= RIGHE ? h + 4 : (2 * h + 8) / (righe - 1);
  return {s.x_tavolo + (c - 1) * (w + 4), s.y_tavolo + (r - 1) * passo, w, h};
}

Rettangolo area_griglia(const Stato& s) {
  const double w = s.larghezza_carta, h = s.altezza_carta;
  // Three 4-unit gaps between columns and two between rows, matching the steps posto_griglia uses.
  return {s.x_tavolo, s.y_tavolo, COLONNE * w + 3 * 4, RIGHE * h + 2 * 4};
}

Rettangolo carta_giocata(const Stato& s) {
  const double w = s.larghezza_carta, h = s.altezza_carta;
  // Four and a half card widths right of the grid's left edge, on row 2's top.
  return {s.x_tavolo + 4.5 * w, s.y_tavolo + h + 4, w, h};
}

Rettangolo mazzetto(const Stato& s, int e) {
  return {s.x_mazzetto[e], s.y_mazzetto, s.larghezza_carta, s.altezza_carta};
}

Rettangolo carta_scopa(const Stato& s, int e, int k) {
  const double w = s.larghezza_carta, h = s.altezza_carta;
  const double verso = e == 0 ? -1 : 1;  // outwards from the table centre
  // Subtracting verso moves one card width towards the centre, and each later sweep rises a tenth
  // of a card.
  return {s.x_mazzetto[e] - verso * w, s.y_mazzetto - (k - 1) * h / 10, w, h};
}

Rettangolo mazzo(const Stato& s) {
  const double w = s.larghezza_carta, h = s.altezza_carta;
  return {s.centro_x - w / 2, s.centro_y - h / 2, w, h};
}

Rettangolo carta_sorteggio(const Stato& s, int seggio) {
  const double w = s.larghezza_carta, h = s.altezza_carta;
  const Rettangolo m = mazzo(s);
  switch (seggio) {
    case 1:
      return {m.left, altezza_tavolo(s) - h - 10, w, h};
    case 2:
      return {larghezza_tavolo(s) - h - 20, m.top, w, h};
    case 3:
      return {m.left, 10, w, h};
    default:
      return {20, m.top, w, h};
  }
}

Rettangolo carta_coppia(const Stato& s, int squadra) {
  const double w = s.larghezza_carta, h = s.altezza_carta;
  const double left = squadra == 1 ? s.centro_x - 180 - w : s.centro_x + 180;
  // Each team's card lies 180 units out from the centre, rounded to a whole unit.
  return {std::round(left), mazzo(s).top, w, h};
}

Rettangolo cronologia(const Stato& s) {
  constexpr double margine = 10;
  const double destra = carta_mano(s, 3, 1).left - 2 * margine;
  const double sotto = carta_mano(s, 4, 1).top - margine;
  // The log's right edge stops 2 margins short of the top hand's first card and its bottom 1
  // margin above the left hand's first back; both sizes clamp at zero when the cards crowd it.
  return {margine, margine, std::max(destra - margine, 0.0), std::max(sotto - margine, 0.0)};
}

Punto etichetta_coppia(const Stato& s, int squadra) {
  const Rettangolo c = carta_coppia(s, squadra);
  return {c.left, c.top + s.altezza_carta + 20};
}

Punto ripetere(const Stato& s) {
  const Rettangolo m = mazzo(s);
  // Taking the larger value keeps the text at least 20 units below the deck's bottom edge.
  return {s.centro_x - 10, std::max(s.centro_y + 100, m.top + m.height + 20)};
}

Punto nome(const Stato& s, int seggio, int lettera) {
  const double w = s.larghezza_carta, h = s.altezza_carta;
  // Side seats stack their name one letter per punti_nomi + 5 units, starting 50 above centre;
  // seats 1 and 3 ignore lettera.
  const double y_lettera = s.centro_y - 50 + (punti_nomi + 5) * lettera;
  switch (seggio) {
    case 1:
      return {s.centro_x - w / 2, altezza_tavolo(s) - h - 30};
    case 3:
      return {s.centro_x - w / 2, h + 20};
    case 2:
      return {2 * s.centro_x - h - 35, y_lettera};
    default:
      return {h + 30, y_lettera};
  }
}

int slot_sotto(const Stato& s, double x, double y) {
  const Rettangolo r = striscia_mano(s);
  // The strict comparisons leave the strip's border itself outside.
  if (!(x > r.left && x < r.left + r.width && y > r.top && y < r.top + r.height)) return 0;
  // Each half-card column is one slot; with w = 80, a point 130 units in gives floor(130 / 40) + 1
  // = slot 4.
  int slot = static_cast<int>(std::floor((x - r.left) / (s.larghezza_carta / 2))) + 1;
  const int n = s.carte_in_mano;
  // The right half of the last card, or a played slot whose column shows the
  // right half of the card before it.
  if (slot >= n + 1 || s.mani(slot, 1) > GIOCATA) --slot;
  return slot;
}

Rettangolo parte_visibile_mano(const Stato& s, int slot) {
  Rettangolo r = carta_mano(s, 1, slot);
  // An unplayed next card covers this one's right half, leaving only the left half to show.
  if (slot < s.carte_in_mano && s.mani(slot + 1, 1) <= GIOCATA) r.width /= 2;
  return r;
}

Rettangolo parte_visibile_tavolo(const Stato& s, int c, int r) {
  Rettangolo p = posto_griglia(s, c, r);
  for (int sotto = r + 1; sotto <= s.tavolo.righe(); ++sotto)
    if (s.tavolo(c, sotto) != 0) {
      // Only the nearest occupied row below matters: later rows lie lower, so it covers the most.
      p.height = std::min(p.height, posto_griglia(s, c, sotto).top - p.top);
      break;
    }
  return p;
}

bool carta_tavolo_sotto(const Stato& s, double x, double y, int& c, int& r) {
  // Scanning from the last row makes the overlapping later card win; c and r keep the place found
  // when true.
  for (r = s.tavolo.righe(); r >= 1; --r)
    for (c = 1; c <= COLONNE; ++c) {
      if (s.tavolo(c, r) == 0) continue;
      const Rettangolo p = posto_griglia(s, c, r);
      if (x >= p.left && x < p.left + p.width && y >= p.top && y < p.top + p.height) return true;
    }
  return false;
}

}  // namespace cartavolo::layout
