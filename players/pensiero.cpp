// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/pensiero.h"

namespace cartavolo {

// Both lists are gathered without a branch on which places hold a card or
// which slots are played (anyone's guess, before every decision): each entry
// is written, and kept only when it counts. The simulator's benchmark shows
// the difference.
void Pensiero::leggi_tavolo() {
  std::array<CartaTavolo, COLONNE * RIGHE_MAX> letti;
  int n = 0;
  for (int r = 1; r <= v.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c) {
      const int id = v.tavolo(c, r);
      letti[static_cast<std::size_t>(n)] = {id, valore(id)};
      n += id != 0;
    }
  for (int i = 0; i < n; ++i) tavolo.aggiungi(letti[static_cast<std::size_t>(i)]);
}

void Pensiero::leggi_mano() {
  std::array<int, 11> letti;
  int n = 0;
  for (int posto = 1; posto <= v.carte_in_mano; ++posto) {
    letti[static_cast<std::size_t>(n)] = posto;
    n += !v.giocato(posto);
  }
  for (int i = 0; i < n; ++i) in_mano.aggiungi(letti[static_cast<std::size_t>(i)]);
}

}  // namespace cartavolo
