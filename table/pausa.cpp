// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/pausa.h"

#include "model/contesto.h"
#include "table/durate.h"

namespace cartavolo {

void ritardo(Contesto& ctx, double t) {
  Stato& s = ctx.s;
  ctx.p.ciclo.pausa(durate::millisecondi(t, s.velocita), s.tempo_scaduto);
}

}  // namespace cartavolo
