// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/seggio_copione.h"

#include "players/regole_presa.h"
#include "table/disegno.h"
#include "table/durate.h"
#include "table/layout.h"
#include "table/pausa.h"
#include "table/turno_umano.h"

namespace cartavolo {

namespace {

// The first card of the played rank in reading order.
void segna_uguale(Contesto& ctx) {
  const Stato& s = ctx.s;
  for (int r = 1; r <= s.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c) {
      const int id = s.tavolo(c, r);
      if (id != 0 && valore(id) == s.valore_giocata) return segna_presa(ctx, id);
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
