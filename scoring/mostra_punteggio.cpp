// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/mostra_punteggio.h"

#include <vector>

#include "platform/contesto.h"
#include "scoring/risultato.h"

namespace cartavolo {

void Dis_Carte(Contesto& ctx, FoglioPunteggio& foglio) {
  Stato& s = ctx.s;
  // Entry 0 of carte_prese is skipped. Team 1's num_prese cards come first, then team 2's up to
  // NUM_CARTE.
  const auto inizio = s.carte_prese.begin() + 1;
  const std::vector<int> coppia1(inizio, inizio + s.num_prese);
  const std::vector<int> coppia2(inizio + s.num_prese, inizio + NUM_CARTE);
  foglio.carte_prese(coppia1, coppia2, s.larghezza_carta, s.altezza_carta);
  // The flag is cleared first, so the wait lasts until one of the commands sets it.
  s.scelta_score = false;
  ctx.p.ciclo.attendi([&s] { return s.scelta_score; });
}

void mostra_punteggio(Contesto& ctx, FoglioPunteggio& foglio) {
  foglio.mostra();
  ctx.eventi.emetti(risultato(ctx.s));
  Dis_Carte(ctx, foglio);
}

void continua_Click(Stato& s, FoglioPunteggio& foglio) {
  // "Continua" clears fine_partita and "Nuova Partita" sets it. Both set scelta_score, which ends
  // the wait in Dis_Carte.
  s.fine_partita = false;
  s.scelta_score = true;
  foglio.nascondi();
}

void newgame_Click(Stato& s) {
  s.scelta_score = true;
  s.fine_partita = true;
}

}  // namespace cartavolo
