// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/pausa.h"

#include "platform/contesto.h"
#include "table/durate.h"

namespace cartavolo {

void ritardo(Contesto& ctx, double t) {
  bool tempo_scaduto = false;
  // For example, t = 2 at speed 20 waits 2 × 6500 / 20 = 650 ms.
  ctx.p.ciclo.pausa(durate::millisecondi(t, ctx.s.velocita), tempo_scaduto);
}

}  // namespace cartavolo
