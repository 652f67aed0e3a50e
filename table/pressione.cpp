// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/pressione.h"

#include "platform/contesto.h"
#include "table/disegno.h"
#include "table/layout.h"
#include "table/turno_umano.h"

namespace cartavolo {

namespace {

bool dentro(const Rettangolo& r, double x, double y) {
  return x > r.left && x < r.left + r.width && y > r.top && y < r.top + r.height;
}

// The dealing-pair draw: the card at the position the draw has reached.
bool pressione_mazzo(Contesto& ctx, double x, double y) {
  Stato& s = ctx.s;
  if (!puo_agire(s, Fase::mazzo) || !dentro(layout::mazzo(s), x, y)) return false;
  if (s.posto_scelto < 1 || s.posto_scelto > NUM_CARTE) return true;
  s.carta_giocata = s.carte_mescolate[s.posto_scelto];
  return true;
}

void pressione_mano(Contesto& ctx, double x, double y) {
  const int slot = layout::slot_sotto(ctx.s, x, y);
  // Bare cloth under the pointer: a played slot's column with no card to its
  // left, or anything outside the strip.
  if (slot < 1 || slot > ctx.s.carte_in_mano || ctx.s.mani(slot, 1) > GIOCATA) return;
  scegli_carta(ctx, slot);
}

void pressione_tavolo(Contesto& ctx, double x, double y) {
  Stato& s = ctx.s;
  int c = 0, r = 0;
  if (!layout::carta_tavolo_sotto(s, x, y, c, r)) return;
  const int id = s.tavolo(c, r);
  const bool segnata = !selezionata(ctx, id);
  if (segnata)
    segna_presa(ctx, id);
  else
    togli_segno(ctx, id);
  ++s.segni;
  // Judged now: presses queued behind this one must not change a legal set.
  ctx.eventi.emetti(SegnoUmano{id, segnata, giudica_segnate(ctx)});
}

}  // namespace

void Form_MouseDown(Contesto& ctx, double x, double y) {
  const Stato& s = ctx.s;
  nascondi_pannelli(ctx.p.finestra);
  if (pressione_mazzo(ctx, x, y)) return;
  if (puo_agire(s, Fase::gioco1))
    pressione_mano(ctx, x, y);
  else if (puo_agire(s, Fase::verifica))
    pressione_tavolo(ctx, x, y);
}

}  // namespace cartavolo
