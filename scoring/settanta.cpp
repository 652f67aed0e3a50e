// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/settanta.h"

#include <array>

#include "model/stato.h"

namespace cartavolo {

namespace {

// Fills pos_settanta(1..4, coppia) from carte_prese(da..a); returns the team's sum.
int primiera_coppia(Stato& s, int coppia, int da, int a) {
  std::array<int, 5> migliore = {0, 11, 11, 11, 11};  // position 11: no card of the suit
  std::array<int, 5> valore_migliore{};
  for (int i = da; i <= a; ++i) {
    const int id = s.carte_prese[i];
    const int posizione = preferenza_settanta(id % 10);
    if (posizione >= migliore[seme(id)]) continue;
    migliore[seme(id)] = posizione;
    valore_migliore[seme(id)] = valore_settanta(id % 10);
  }
  int somma = 0;
  for (int sm = 1; sm <= 4; ++sm) {
    s.pos_settanta[sm][coppia] = migliore[sm];
    somma += valore_migliore[sm];
  }
  return somma;
}

}  // namespace

void calcsettanta(Stato& s) {
  const int somma1 = primiera_coppia(s, 1, 1, s.num_prese);
  const int somma2 = primiera_coppia(s, 2, s.num_prese + 1, NUM_CARTE);
  s.vince_settanta = somma1 > somma2 ? 1 : somma2 > somma1 ? 2 : 0;
}

}  // namespace cartavolo
