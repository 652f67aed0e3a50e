// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/turno_umano.h"

#include "model/applica.h"
#include "platform/contesto.h"
#include "players/regole_presa.h"
#include "table/disegno.h"
#include "table/durate.h"
#include "table/pausa.h"

namespace cartavolo {

namespace {

// With a card of the played rank on the table only that single card may go.
bool presa_legale(const Stato& s, const CarteMossa& segnate) {
  if (segnate.empty()) return false;
  if (segnate.size() > 1 && risposte_presa(s.tavolo, s.carta_giocata).uguale_possibile)
    return false;
  int somma = 0;
  for (int id : segnate) somma += valore(id);
  return somma == valore(s.carta_giocata);
}

Mossa mossa_umana(const Stato& s) {
  return Mossa{1, s.posto_scelto, s.carta_giocata, {}, 0, 0};
}

}  // namespace

void scegli_carta(Contesto& ctx, int slot) {
  Stato& s = ctx.s;
  s.posto_scelto = slot;
  s.carta_giocata = s.mani(slot, 1);
  s.blocco_scelta = true;
  gioca_carta(s, 1, slot, ctx.eventi);
}

CarteMossa raccogli_segnate(const Stato& s) {
  CarteMossa segnate;
  for (int r = 1; r <= s.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c) {
      const int id = s.tavolo(c, r);
      if (id != 0 && s.carta[id].segnata) segnate.aggiungi(id);
    }
  return segnate;
}

void ridipingi_tavolo(Contesto& ctx) {
  if (!ctx.p.superficie.disegna()) return;
  const Stato& s = ctx.s;
  for (int r = 1; r <= s.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c) {
      const int id = s.tavolo(c, r);
      if (id == 0) continue;
      ctx.p.superficie.dipingi(id, s.carta[id].left, s.carta[id].top, s.larghezza_carta,
                               s.altezza_carta);
    }
}

bool giudica_segnate(Contesto& ctx) {
  if (!presa_legale(ctx.s, raccogli_segnate(ctx.s))) return false;
  ctx.s.blocco_scelta = true;
  return true;
}

// The marks are judged at every press (giudica_segnate, called by the press
// itself), so the move accepted is exactly the set of cards marked at that
// moment, even when further presses were already queued behind it. While they
// are not legal the phase stays "verifica" with the lock open: the player can
// always change them.
Mossa Verifica(Contesto& ctx) {
  Stato& s = ctx.s;
  Mossa mossa = mossa_umana(s);
  const RisposteUmano r = risposte_presa(s.tavolo, s.carta_giocata);
  if (!r.uguale_possibile && !r.somma_possibile) {
    ridipingi_tavolo(ctx);
    ritardo(ctx, durate::media);
    return mossa;
  }
  for (;;) {
    if (giudica_segnate(ctx)) {
      mossa.prese = raccogli_segnate(s);
      ritardo(ctx, durate::media);
      return mossa;
    }
    s.fase = Fase::verifica;
    const long segni = s.segni;
    ctx.p.ciclo.attendi([&s, segni] { return s.segni != segni; });
  }
}

Mossa gioco1(Contesto& ctx) {
  Stato& s = ctx.s;
  s.carta_giocata = 0;
  s.blocco_scelta = false;
  s.fase = Fase::gioco1;
  ctx.p.ciclo.attendi([&s] { return s.carta_giocata != 0; });
  s.fase = Fase::nessuna;
  s.blocco_scelta = false;
  return Verifica(ctx);
}

}  // namespace cartavolo
