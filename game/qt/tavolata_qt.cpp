// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/qt/tavolata_qt.h"

#include "platform/contesto.h"
#include "scoring/qt/finestra_punteggio_qt.h"
#include "table/qt/finestra_tavolo_qt.h"

namespace cartavolo {

// The initializers run in declaration order: umano_ exists before seggi_ seats it, and foglio_
// exists before iscrizione_foglio_ subscribes it to ctx.eventi, so reordering the members changes
// both.
Tavolata::Tavolata(Contesto& ctx, FinestraTavolo& finestra, FinestraPunteggio& punteggio)
    : umano_(ctx),
      seggi_(ctx, umano_),
      ascoltatori_(ctx),
      foglio_(punteggio),
      iscrizione_foglio_(ctx.eventi, foglio_),
      tastiera_(finestra, ctx),
      cronologia_(finestra, ctx),
      suggerimento_(finestra, tastiera_, ctx) {}

}  // namespace cartavolo
