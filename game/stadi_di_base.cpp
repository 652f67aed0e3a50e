// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/stadi_di_base.h"

#include "game/mano.h"
#include "game/mazzo.h"
#include "platform/contesto.h"

namespace cartavolo {

void StadiDiBase::leggi_impostazioni(Contesto& ctx) {
  impostazioni_predefinite(ctx);
}

void StadiDiBase::pannello_partner(Contesto& ctx) {
  ctx.s.partner = 3;
  ctx.s.partner_confermato = true;
}

// With the partner always chosen, the labels are filled and no draw is asked for.
void StadiDiBase::scelta_casuale(Contesto&) {}

void StadiDiBase::sorteggio_cartaio(Contesto& ctx) {
  Stato& s = ctx.s;
  // The draw shuffles: the variant without table cards deals that deck.
  mescola_mazzo(ctx);
  ctx.p.casuale_mazzo.riseme();
  s.cartaio = static_cast<int>(ctx.p.casuale_mazzo.uniforme() * 4) + 1;
  s.turno = seggio_dopo(s.cartaio);
}

void StadiDiBase::gioca_mano(Contesto& ctx) {
  Gioco(ctx);
}

// Without a score sheet the match simply goes on with the next hand.
void StadiDiBase::punteggio(Contesto& ctx) {
  ctx.s.fine_partita = false;
}
void StadiDiBase::registra_partita(Contesto&) {}
void StadiDiBase::scarica_punteggio(Contesto&) {}

}  // namespace cartavolo
