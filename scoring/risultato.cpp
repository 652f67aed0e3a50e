// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/risultato.h"

#include "model/stato.h"
#include "model/testi.h"
#include "scoring/colori_punteggio.h"
#include "scoring/punti.h"

namespace cartavolo {

std::string numero_foglio(int n) {
  return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

int carta_settanta(int seme, int posizione) {
  if (posizione < 1 || posizione > 10) return 0;
  const int cifra = ORDINE_SETTANTA[posizione - 1] - '0';
  return 10 * (seme - 1) + (cifra == 0 ? 10 : cifra);
}

RigaPunteggio riga_della_mano(const Stato& s) {
  auto si_no = [](bool si) { return std::string(si ? testi::SI : testi::NO); };
  RigaPunteggio r;
  r.coppia1 = {numero_foglio(s.num_prese), numero_foglio(s.num_denari),
               si_no(s.vince_settanta == 1), si_no(s.settebello_preso),
               numero_foglio(s.scope_coppia[0])};
  r.coppia2 = {numero_foglio(NUM_CARTE - s.num_prese), numero_foglio(10 - s.num_denari),
               si_no(s.vince_settanta == 2), si_no(!s.settebello_preso),
               numero_foglio(s.scope_coppia[2])};
  return r;
}

Colore colore_totale(int mio, int altro) {
  return mio > altro ? colori_punteggio::in_testa : colori_punteggio::scritta;
}

void Dis_Settanta(const Stato& s, FoglioPunteggio& foglio) {
  for (int coppia = 1; coppia <= 2; ++coppia)
    for (int seme = 1; seme <= 4; ++seme)
      foglio.settanta(4 * (coppia - 1) + seme, carta_settanta(seme, s.pos_settanta[seme][coppia]));
}

void risultato(Stato& s, FoglioPunteggio& foglio) {
  foglio.intestazioni(s.nomi_coppia[1], s.nomi_coppia[2]);
  foglio.aggiungi_riga(riga_della_mano(s));
  const PuntiMano punti = punti_mano(s);
  s.punti_coppia1 += punti.coppia1;
  s.punti_coppia2 += punti.coppia2;
  const int p1 = s.punti_coppia1, p2 = s.punti_coppia2;
  foglio.totali({numero_foglio(p1), colore_totale(p1, p2)},
                {numero_foglio(p2), colore_totale(p2, p1)});
  Dis_Settanta(s, foglio);
  foglio.abilita_continua(!partita_decisa(p1, p2, s.punti_vittoria));
}

}  // namespace cartavolo
