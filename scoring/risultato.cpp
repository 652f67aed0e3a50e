// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/risultato.h"

#include "model/colori.h"
#include "model/stato.h"
#include "model/testi.h"
#include "scoring/punti.h"

namespace cartavolo {

// A negative number keeps its minus sign and any other gets a leading space, so numbers line up in
// the columns: 7 becomes " 7" and -3 stays "-3".
std::string numero_foglio(int n) {
  return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

// A position outside 1..10, such as 11 for a suit never captured, gives 0. Otherwise the digit at
// that position of ORDINE_SETTANTA is the rank, with a digit 0 meaning rank 10: a digit 7 in suit
// 2 gives 10 x 1 + 7 = 17.
int carta_settanta(int seme, int posizione) {
  if (posizione < 1 || posizione > 10) return 0;
  const int cifra = ORDINE_SETTANTA[posizione - 1] - '0';
  return 10 * (seme - 1) + (cifra == 0 ? 10 : cifra);
}

// Each field of PuntiDellaMano is indexed by team 1 and 2, and index 0 is never read.
RigaPunteggio riga_della_mano(const PuntiDellaMano& p) {
  auto si_no = [](bool si) { return std::string(si ? testi::SI : testi::NO); };
  RigaPunteggio r;
  auto riga = [&](int coppia) {
    return std::array<std::string, 5>{numero_foglio(p.carte[coppia]),
                                      numero_foglio(p.denari[coppia]), si_no(p.settanta[coppia]),
                                      si_no(p.settebello[coppia]), numero_foglio(p.scope[coppia])};
  };
  r.coppia1 = riga(1);
  r.coppia2 = riga(2);
  return r;
}

// On a tie both totals get the plain colour.
Colore colore_totale(int mio, int altro) {
  return mio > altro ? colori_punteggio::in_testa : colori_punteggio::scritta;
}

// Picture slots 1..4 are team 1's suits and 5..8 are team 2's, so team 2's suit 3 goes to slot 4 x
// 1 + 3 = 7.
void Dis_Settanta(const PuntiDellaMano& p, FoglioPunteggio& foglio) {
  for (int coppia = 1; coppia <= 2; ++coppia)
    for (int seme = 1; seme <= 4; ++seme)
      foglio.settanta(4 * (coppia - 1) + seme, carta_settanta(seme, p.pos_settanta[seme][coppia]));
}

// Each call adds the hand's points to the match totals in s, so calling it twice for one hand
// counts the hand twice. Team 2's cards and coins are what team 1 did not take, and on a primiera
// tie (vince_settanta 0) neither team gets it.
PuntiDellaMano risultato(Stato& s) {
  PuntiDellaMano p;
  p.nomi_coppia = s.nomi_coppia;
  p.carte = {0, s.num_prese, NUM_CARTE - s.num_prese};
  p.denari = {0, s.num_denari, 10 - s.num_denari};
  p.settanta = {false, s.vince_settanta == 1, s.vince_settanta == 2};
  p.settebello = {false, s.settebello_preso, !s.settebello_preso};
  p.scope = {0, s.scope_coppia[0], s.scope_coppia[2]};
  p.pos_settanta = s.pos_settanta;
  const PuntiMano punti = punti_mano(s);
  s.punti_coppia1 += punti.coppia1;
  s.punti_coppia2 += punti.coppia2;
  p.punti = {0, punti.coppia1, punti.coppia2};
  // These totals already include this hand, so the match decision covers it too.
  p.totali = {0, s.punti_coppia1, s.punti_coppia2};
  p.decisa = partita_decisa(s.punti_coppia1, s.punti_coppia2, s.punti_vittoria);
  return p;
}

void scrivi_risultato(const PuntiDellaMano& p, FoglioPunteggio& foglio) {
  foglio.intestazioni(p.nomi_coppia[1], p.nomi_coppia[2]);
  foglio.aggiungi_riga(riga_della_mano(p));
  const int p1 = p.totali[1], p2 = p.totali[2];
  foglio.totali({numero_foglio(p1), colore_totale(p1, p2)},
                {numero_foglio(p2), colore_totale(p2, p1)});
  Dis_Settanta(p, foglio);
  foglio.abilita_continua(!p.decisa);
}

}  // namespace cartavolo
