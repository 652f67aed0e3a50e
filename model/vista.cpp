// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/vista.h"

namespace cartavolo {

Vista vista_di(const Stato& s, int seggio) {
  Vista v;
  v.seggio = seggio;
  v.nome = s.nomi[seggio];
  v.carte_in_mano = s.carte_in_mano;
  for (int i = 1; i <= s.carte_in_mano; ++i) v.mano[i] = s.mani(i, seggio);
  v.tavolo = s.tavolo;
  v.posti_vuoti = s.posti_vuoti;
  v.somma_tavolo = s.somma_tavolo;
  // Every slot of the ten marks a card, played or not, without a branch on
  // which (anyone's guess, before every decision): an unplayed or unused slot
  // marks the unused element 0, which is cleared after.
  for (int altro = 1; altro <= 4; ++altro)
    for (int i = 1; i <= 10; ++i) {
      const int valore_slot = i <= s.carte_in_mano ? s.mani(i, altro) : 0;
      v.uscite[valore_slot > GIOCATA ? valore_slot - GIOCATA : 0] = true;
    }
  v.uscite[0] = false;
  v.pile = s.pile;
  v.scope_coppia = s.scope_coppia;
  v.ultimo_presa = s.ultimo_presa;
  return v;
}

}  // namespace cartavolo
