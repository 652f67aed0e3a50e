// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/tavola_ripresa.h"

#include "model/applica.h"
#include "platform/contesto.h"
#include "platform/immagini.h"
#include "table/disegno.h"
#include "table/dorsi.h"
#include "table/layout.h"

namespace cartavolo {

namespace {

// Cards in team 2's pile: every card played or dealt to the table that is
// neither on it nor in team 1's pile.
int carte_coppia2(const Stato& s) {
  int fuori = s.tipo_gioco == 2 ? 0 : 4;
  for (int seggio = 1; seggio <= 4; ++seggio)
    for (int slot = 1; slot <= s.carte_in_mano; ++slot) fuori += s.mani(slot, seggio) > GIOCATA;
  return fuori - carte_in_tavola(s).size() - s.num_prese;
}

}  // namespace

void dipingi_tavola_ripresa(Contesto& ctx, const std::array<std::vector<int>, 3>& scope) {
  Stato& s = ctx.s;
  Superficie& sup = ctx.p.superficie;
  sup.pulisci();
  Posiziona_Players(ctx);
  ridisegno_carte(ctx);
  cancella_dorsoo(ctx, 2);
  cancella_dorsov(ctx);
  cancella_dorsoo(ctx, 4);
  ridisponi_tavolo(ctx);
  const bool pila[] = {s.num_prese > 0, false, carte_coppia2(s) > 0};
  for (int e : {0, 2}) {
    if (pila[e] && sup.disegna())
      sup.dipingi(IMG_DORSOV, s.x_mazzetto[e], s.y_mazzetto, s.larghezza_carta, s.altezza_carta);
    const std::vector<int>& carte = scope[e == 0 ? 1 : 2];
    for (std::size_t k = 0; k < carte.size(); ++k) {
      const Rettangolo r = layout::carta_scopa(s, e, static_cast<int>(k) + 1);
      dipingi_carta(ctx, carte[k], r.left, r.top);
    }
  }
}

}  // namespace cartavolo
