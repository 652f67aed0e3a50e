// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/seggi.h"

#include "platform/contesto.h"

namespace cartavolo {

SeggioAvversario::SeggioAvversario(Contesto& ctx, SeggioCampione::Ricerca ricerca)
    : s_(ctx.s), carattere_(ctx.p.casuale), campione_(ctx, std::move(ricerca)) {}

Giocatore& SeggioAvversario::chi_gioca() {
  if (s_.avversari == Avversari::campioni) return campione_;
  return carattere_;
}
const Giocatore& SeggioAvversario::chi_gioca() const {
  return const_cast<SeggioAvversario*>(this)->chi_gioca();
}

bool SeggioAvversario::pensa_nella_pausa() const {
  return chi_gioca().pensa_nella_pausa();
}

void SeggioAvversario::prepara(const Vista& vista) {
  chi_gioca().prepara(vista);
}

Scelta SeggioAvversario::gioca(const Vista& vista) {
  return chi_gioca().gioca(vista);
}

Seggi::Seggi(Contesto& ctx, Giocatore& seggio1, SeggioCampione::Ricerca ricerca)
    : seggio2_(ctx, ricerca), seggio3_(ctx.p.casuale), seggio4_(ctx, ricerca) {
  ctx.giocatori = {nullptr, &seggio1, &seggio2_, &seggio3_, &seggio4_};
}

}  // namespace cartavolo
