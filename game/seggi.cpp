// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/seggi.h"

#include "platform/contesto.h"

namespace cartavolo {

// Both players are built, and each call picks one as `avversari` stands then. The character draws
// from the play's generator ctx.p.casuale.
SeggioAvversario::SeggioAvversario(Contesto& ctx, SeggioCampione::Ricerca ricerca)
    : s_(ctx.s), carattere_(ctx.p.casuale), campione_(ctx, std::move(ricerca)) {}

bool SeggioAvversario::pensa_nella_pausa() const {
  return campioni() ? campione_.pensa_nella_pausa() : carattere_.pensa_nella_pausa();
}

// Only the player that will play is told. The search thread therefore starts only when the
// opponents are campioni.
void SeggioAvversario::prepara(const Vista& vista) {
  if (campioni())
    campione_.prepara(vista);
  else
    carattere_.prepara(vista);
}

Scelta SeggioAvversario::gioca(const Vista& vista) {
  return campioni() ? campione_.gioca(vista) : carattere_.gioca(vista);
}

Seggi::Seggi(Contesto& ctx, Giocatore& seggio1, SeggioCampione::Ricerca ricerca)
    : seggio2_(ctx, ricerca), seggio3_(ctx.p.casuale), seggio4_(ctx, ricerca) {
  // Element 0 is null, so seat numbers 1 to 4 index giocatori directly. The seats are members, so
  // these pointers hold only while this Seggi lives.
  ctx.giocatori = {nullptr, &seggio1, &seggio2_, &seggio3_, &seggio4_};
}

}  // namespace cartavolo
