// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/seggio_suggerito.h"

#include "platform/contesto.h"
#include "players/suggerimento.h"
#include "table/disegno.h"
#include "table/durate.h"
#include "table/pausa.h"
#include "table/turno_umano.h"

namespace cartavolo {

Scelta SeggioSuggerito::gioca(const Vista& vista) {
  // The hint draws from this seat's own generator, so following hints leaves the game's sequence
  // of draws unchanged.
  const Mossa consiglio = suggerimento(vista, *casuale_, carattere_);
  Stato& s = ctx_.s;
  scegli_carta(ctx_, consiglio.posto);
  for (int id : consiglio.prese) segna_presa(ctx_, id);
  // As with the scripted seat, the move comes from the state the gesture left rather than being
  // copied from the hint.
  Mossa mossa{1, s.posto_scelto, s.carta_giocata, raccogli_segnate(s), 0, 0};
  ritardo(ctx_, durate::media);
  return {mossa, {}};
}

}  // namespace cartavolo
