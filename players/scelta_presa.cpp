// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/scelta_presa.h"

#include <algorithm>

namespace cartavolo {

namespace {

int preferenza(const Pensiero& p, const OpzioneSomma& o) {
  return preferenza_settanta(p.v.carta(o.posto) % 10);
}

// Puts table card id into the move list at k and marks it as captured.
void prendi(Pensiero& p, int k, int id) {
  p.carte_mossa[k] = id;
  p.passi.aggiungi(Passo::segna(id));
}

void gioca_posto(Pensiero& p) {
  p.carta_giocata = p.v.carta(p.posto_scelto);
  p.valore_giocata = valore(p.carta_giocata);
}

}  // namespace

void ord_settanta_somme(Pensiero& p) {
  // Equal preferences (one card's several sums among them) keep the order
  // they were found in.
  std::stable_sort(p.opzioni.somme.begin(), p.opzioni.somme.end(),
                   [&p](const OpzioneSomma& a, const OpzioneSomma& b) {
                     return preferenza(p, a) < preferenza(p, b);
                   });
}

void ord_settanta_uguale(Pensiero&) {}

void scelta_uguale(Pensiero& p) {
  gioca_posto(p);
  for (const OpzioneUguale& o : p.opzioni.uguali) {
    if (o.posto != p.posto_scelto) continue;
    prendi(p, 1, o.carta);
    p.num_da_prendere = 1;
    return;
  }
  // Callers only come here for a slot that has an equal option; should one
  // not, the card is laid rather than taking a card it has no right to.
  p.num_da_prendere = 0;
}

void scelta_somme(Pensiero& p) {
  const OpzioneSomma& o = p.opzioni.somme.front();
  p.num_da_prendere = o.n;
  p.posto_scelto = o.posto;
  gioca_posto(p);
  for (int k = 1; k <= o.n; ++k) prendi(p, k, o.carte[k - 1]);
}

bool fra_le_uguali(const Pensiero& p) {
  return std::any_of(p.opzioni.uguali.begin(), p.opzioni.uguali.end(),
                     [&p](const OpzioneUguale& o) { return o.posto == p.posto_scelto; });
}

bool fra_le_somme(const Pensiero& p) {
  return std::any_of(p.opzioni.somme.begin(), p.opzioni.somme.end(),
                     [&p](const OpzioneSomma& o) { return o.posto == p.posto_scelto; });
}

}  // namespace cartavolo
