// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/memoria_carte.h"

namespace cartavolo {

int Carte_In_dorsov(Pensiero& p, int r) {
  if (r > 10) return 0;
  int n = 0;
  for (int i = 1; i <= p.v.carte_in_mano; ++i) {
    if (p.v.giocato(i) || valore(p.v.carta(i)) != r) continue;
    ++n;
    p.posto_scelto = i;
  }
  return n;
}

// The four cards of rank r are r, r + 10, r + 20 and r + 30, one of each suit.
int Carte_Uscite(const Vista& v, int r) {
  if (r > 10) return 0;
  int n = 0;
  for (int seme = 0; seme < 4; ++seme) n += v.uscite[10 * seme + r];
  return n;
}

void Conta_Carte(const Vista& v, std::array<int, 11>& in_dorsov, std::array<int, 11>& uscite) {
  in_dorsov.fill(0);
  uscite.fill(0);
  for (int i = 1; i <= v.carte_in_mano; ++i)
    if (!v.giocato(i)) ++in_dorsov[valore(v.carta(i))];
  for (int id = 1; id <= NUM_CARTE; ++id) uscite[valore(id)] += v.uscite[id];
}

}  // namespace cartavolo
