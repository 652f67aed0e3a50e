// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/turno_umano.h"

#include "players/regole_presa.h"
#include "table/disegno.h"
#include "table/durate.h"
#include "table/layout.h"
#include "table/pausa.h"

namespace cartavolo {

namespace {

bool presa_legale(const Stato& s) {
  // With a card of the played rank on the table only that single card may go.
  if (s.num_da_prendere > 1 && s.uguale_possibile) return false;
  return s.num_da_prendere > 0 && s.somma_scelta == s.valore_giocata;
}

}  // namespace

void scegli_carta(Contesto& ctx, int slot) {
  Stato& s = ctx.s;
  s.posto_scelto = slot;
  s.carta_giocata = s.mani(slot, 1);
  s.valore_giocata = valore(s.carta_giocata);
  ctx.p.suoni.suona_carta();
  s.blocco_scelta = 100;
  const Rettangolo r = layout::carta_giocata(s);
  dipingi_carta(ctx, s.carta_giocata, r.left, r.top);
  s.mani(slot, 1) += GIOCATA;
  ridisegno_carte(ctx);
}

void raccogli_segnate(Contesto& ctx) {
  Stato& s = ctx.s;
  s.num_da_prendere = s.somma_scelta = 0;
  for (int r = 1; r <= s.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c) {
      const int id = s.tavolo(c, r);
      // The mark is asked first: marked cards are few, so the test for an
      // empty place is then nearly always passed over.
      if (!selezionata(ctx, id) || id == 0) continue;
      s.metti_in_mossa(++s.num_da_prendere, id);
      s.somma_scelta += valore(id);
    }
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
  raccogli_segnate(ctx);
  if (!presa_legale(ctx.s)) return false;
  ctx.s.blocco_scelta = 100;
  return true;
}

// The marks are judged at every press (giudica_segnate, called by the press
// itself), so the move accepted is exactly the set of cards tagged at that
// moment, even when further presses were already queued behind it. While they
// are not legal the phase stays "verifica" with the lock open: the player can
// always change them.
void Verifica(Contesto& ctx) {
  Stato& s = ctx.s;
  // Option lists a computer turn left behind must not decide the human's capture.
  s.opzioni.uguali.clear();
  s.opzioni.somme.clear();
  carta_uguale(ctx);
  carte_minori(ctx);
  combina(ctx);
  if (!s.uguale_possibile && !s.somma_possibile) {
    ridipingi_tavolo(ctx);
    s.num_da_prendere = s.somma_scelta = 0;
    ritardo(ctx, durate::media);
    return;
  }
  for (;;) {
    if (giudica_segnate(ctx)) {
      ritardo(ctx, durate::media);
      return;
    }
    s.fase = "verifica";
    const long segni = s.segni;
    ctx.p.ciclo.attendi([&s, segni] { return s.segni != segni; });
  }
}

void gioco1(Contesto& ctx) {
  Stato& s = ctx.s;
  s.blocco_scelta = 0;
  s.fase = "gioco1";
  ctx.p.ciclo.attendi([&s] { return s.carta_giocata != 0; });
  s.fase.clear();
  s.blocco_scelta = 0;
  Verifica(ctx);
}

}  // namespace cartavolo
