// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/pausa.h"

#include "game/contesto.h"
#include "table/durate.h"

namespace cartavolo {

void ritardo(Contesto& ctx, double t) {
  Stato& s = ctx.s;
  s.tempo_scaduto = false;
  ctx.p.ciclo.avvia_timer(durate::millisecondi(t, s.velocita), [&s] { s.tempo_scaduto = true; });
  ctx.p.ciclo.attendi([&s] { return s.tempo_scaduto; });
  ctx.p.ciclo.ferma_timer();
}

}  // namespace cartavolo
