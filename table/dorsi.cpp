// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/dorsi.h"

#include "model/colori.h"
#include "platform/contesto.h"
#include "platform/immagini.h"
#include "table/layout.h"

namespace cartavolo {

// The backs go back where the deal drew them; a band of cloth is laid over the
// whole row first, so the played card's back disappears and its gap stays.

namespace {
void dipingi_dorsi(Contesto& ctx, int seggio, int dorso) {
  const Stato& s = ctx.s;
  for (int i = 1; i <= s.carte_in_mano; ++i) {
    if (s.mani(i, seggio) > GIOCATA) continue;
    const Rettangolo r = layout::carta_mano(s, seggio, i);
    ctx.p.superficie.dipingi(dorso, r.left, r.top, r.width, r.height);
  }
}
}  // namespace

void cancella_dorsov(Contesto& ctx) {
  if (!ctx.p.superficie.disegna()) return;
  const Stato& s = ctx.s;
  const double n = s.carte_in_mano, w = s.larghezza_carta, h = s.altezza_carta;
  const double left = s.centro_x - (n / 2) * w * 0.5;
  // The row of backs is (n + 1) / 2 cards wide: a wider band would take the
  // upper backs of the right-hand player with it.
  ctx.p.superficie.riempi(left - 1, 9, left + (n + 1) * w / 2 + 1, 10 + h + 1, colori::panno);
  dipingi_dorsi(ctx, 3, IMG_DORSOV);
}

void cancella_dorsoo(Contesto& ctx, int seggio) {
  if (!ctx.p.superficie.disegna()) return;
  const Stato& s = ctx.s;
  const double n = s.carte_in_mano, w = s.larghezza_carta, h = s.altezza_carta;
  const double f = s.fattore_laterale;
  const double x = seggio == 4 ? 10 : 2 * s.centro_x - h - 10;
  const double top = s.centro_y + (-n / 2 - 1) * w * f * 0.5;
  ctx.p.superficie.riempi(x - 1, top - 1, x + h + 4, top + (n - 1) * (w / 2) * f + w + 1,
                          colori::panno);
  dipingi_dorsi(ctx, seggio, IMG_DORSOO);
}

}  // namespace cartavolo
