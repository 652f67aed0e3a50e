// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/stadi_partita.h"

#include "game/mano.h"
#include "game/sorteggi.h"
#include "platform/contesto.h"

namespace cartavolo {

void StadiPartita::leggi_impostazioni(Contesto& ctx) {
  if (leggi)
    leggi(ctx);
  else
    impostazioni_predefinite(ctx);
}

// The panel's OK sets the flag (OKPartner_Click); until then the game sleeps
// in the event loop.
void StadiPartita::pannello_partner(Contesto& ctx) {
  Stato& s = ctx.s;
  ctx.p.ciclo.attendi([&s] { return s.partner_confermato; });
}

void StadiPartita::scelta_casuale(Contesto& ctx) {
  Scelta_Casuale(ctx);
}

void StadiPartita::sorteggio_cartaio(Contesto& ctx) {
  mazzo(ctx);
}

void StadiPartita::gioca_mano(Contesto& ctx) {
  Gioco(ctx);
}

void StadiPartita::punteggio(Contesto& ctx) {
  if (mostra_punteggio)
    mostra_punteggio(ctx);
  else
    ctx.s.fine_partita = false;
}

void StadiPartita::registra_partita(Contesto& ctx) {
  if (registra) registra(ctx);
}

void StadiPartita::scarica_punteggio(Contesto& ctx) {
  if (chiudi_punteggio) chiudi_punteggio(ctx);
}

}  // namespace cartavolo
