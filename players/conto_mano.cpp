// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/conto_mano.h"

namespace cartavolo {

std::array<int, 3> punti_delle_prese(const std::array<bool, NUM_CARTE + 1>& di_coppia1,
                                     int scope1, int scope2) {
  int carte1 = 0, denari1 = 0;
  // The best primiera value of each suit, by team; a suit a team lacks adds nothing.
  std::array<std::array<int, 5>, 3> settanta{};
  for (int id = 1; id <= NUM_CARTE; ++id) {
    // A card missing from team 1's pile counts for team 2.
    const int coppia = di_coppia1[id] ? 1 : 2;
    carte1 += coppia == 1;
    denari1 += coppia == 1 && denaro(id);
    int& migliore = settanta[coppia][seme(id)];
    const int v = valore_settanta(id % 10);
    if (v > migliore) migliore = v;
  }
  int somma1 = 0, somma2 = 0;
  for (int sm = 1; sm <= 4; ++sm) {
    somma1 += settanta[1][sm];
    somma2 += settanta[2][sm];
  }
  std::array<int, 3> punti{0, scope1, scope2};
  // A tie increments element 0, which is zeroed before the return, so neither team scores. For
  // example, carte1 == 20 gives no point for most cards, and equal primiera sums give none either.
  ++punti[carte1 > 20 ? 1 : carte1 < 20 ? 2 : 0];
  ++punti[denari1 > 5 ? 1 : denari1 < 5 ? 2 : 0];
  ++punti[somma1 > somma2 ? 1 : somma2 > somma1 ? 2 : 0];
  // The settebello always goes to one team or the other.
  ++punti[di_coppia1[SETTEBELLO] ? 1 : 2];
  punti[0] = 0;
  return punti;
}

}  // namespace cartavolo
