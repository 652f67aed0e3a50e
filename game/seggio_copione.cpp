// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/seggio_copione.h"


#include "players/regole_presa.h"
#include "table/disegno.h"
#include "table/durate.h"
#include "table/layout.h"
#include "table/pausa.h"

namespace cartavolo {

namespace {

// The human's gesture: the card goes to the played-card spot, its slot is played.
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

// The first card of the played rank in reading order.
void segna_uguale(Contesto& ctx) {
  const Stato& s = ctx.s;
  for (int r = 1; r <= s.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c) {
      const int id = s.tavolo(c, r);
      if (id != 0 && valore(id) == s.valore_giocata) return segna_presa(ctx, id);
    }
}

// The move list as the capture check collects it: marked cards in reading order.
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

}  // namespace

void SeggioCopione::gioca(Contesto& ctx) {
  Stato& s = ctx.s;
  int slot = 1;
  while (s.mani(slot, 1) > GIOCATA) ++slot;
  scegli_carta(ctx, slot);

  s.opzioni.uguali.clear();
  s.opzioni.somme.clear();
  carta_uguale(ctx);
  carte_minori(ctx);
  const int sottoinsieme = combina(ctx);
  if (s.uguale_possibile) {
    segna_uguale(ctx);
  } else if (s.somma_possibile) {
    std::array<int, 8> ids{};
    const int n = ids_sottoinsieme(s, sottoinsieme, ids);
    for (int i = 0; i < n; ++i) segna_presa(ctx, ids[i]);
  }
  raccogli_segnate(ctx);
  ritardo(ctx, durate::media);
}

}  // namespace cartavolo
