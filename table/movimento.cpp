// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/movimento.h"

#include "model/applica.h"
#include "platform/contesto.h"

namespace cartavolo {

void posto_per_posa(const Stato& s, Casuale& casuale, int& colonna, int& riga) {
  int vuoti = 0;
  for (int r = 1; r <= RIGHE; ++r)
    for (int c = 1; c <= COLONNE; ++c) vuoti += s.tavolo(c, r) == 0;
  if (vuoti > 0) {
    do {
      riga = static_cast<int>(3 * casuale.uniforme() + 1);
      colonna = static_cast<int>(4 * casuale.uniforme() + 1);
    } while (s.tavolo(colonna, riga) != 0);
    return;
  }
  for (riga = RIGHE + 1; riga <= RIGHE_MAX; ++riga)
    for (colonna = 1; colonna <= COLONNE; ++colonna)
      if (s.tavolo(colonna, riga) == 0) return;
}

void muovicarte(Contesto& ctx, Mossa mossa) {
  // Only lays without a chosen column get a place; captures and the end-of-hand collection keep
  // theirs.
  if (mossa.posto != 0 && !mossa.presa() && mossa.colonna == 0)
    posto_per_posa(ctx.s, ctx.p.casuale, mossa.colonna, mossa.riga);
  applica(ctx.s, mossa, ctx.eventi);
}

}  // namespace cartavolo
