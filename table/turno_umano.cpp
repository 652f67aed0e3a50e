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
  for (int id : carte_in_tavola(s))
    if (s.carta[id].segnata) segnate.aggiungi(id);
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

// With a card of the played rank on the table only that single card may go;
// otherwise the ranks must add up to the played card's.
EsitoSegni esito_segni(const Stato& s, const CarteMossa& segnate) {
  if (segnate.empty()) return EsitoSegni::incompleti;
  const int v = valore(s.carta_giocata);
  int somma = 0;
  for (int id : segnate) somma += valore(id);
  if (risposte_presa(s.tavolo, s.carta_giocata).uguale_possibile)
    return segnate.size() == 1 && somma == v ? EsitoSegni::accettati : EsitoSegni::rifiutati;
  if (somma == v) return EsitoSegni::accettati;
  return somma > v ? EsitoSegni::rifiutati : EsitoSegni::incompleti;
}

EsitoSegni giudica_segnate(Contesto& ctx) {
  const EsitoSegni esito = esito_segni(ctx.s, raccogli_segnate(ctx.s));
  if (esito == EsitoSegni::accettati) ctx.s.blocco_scelta = true;
  return esito;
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
  ctx.eventi.emetti(PresaDaSegnare{s.carta_giocata});
  for (;;) {
    if (giudica_segnate(ctx) == EsitoSegni::accettati) {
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
