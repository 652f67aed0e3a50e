// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/settanta.h"

#include <algorithm>
#include <array>

#include "model/stato.h"

namespace cartavolo {

namespace {

// By last digit: its position in the primiera order, and the value of the card
// at each position (position 11, no card of the suit, is worth nothing).
constexpr auto POSIZIONE = [] {
  std::array<int, 10> t{};
  for (int cifra = 0; cifra < 10; ++cifra) t[cifra] = preferenza_settanta(cifra);
  return t;
}();
constexpr auto VALORE_POSIZIONE = [] {
  std::array<int, 12> t{};
  for (int cifra = 0; cifra < 10; ++cifra) t[preferenza_settanta(cifra)] = valore_settanta(cifra);
  return t;
}();

// Fills pos_settanta(1..4, coppia) from carte_prese(da..a); returns the team's sum.
int primiera_coppia(Stato& s, int coppia, int da, int a) {
  // A position stands for one digit, so the best position gives the value too.
  std::array<int, 5> migliore = {0, 11, 11, 11, 11};
  for (int i = da; i <= a; ++i) {
    const int id = s.carte_prese[i];
    const int sm = seme(id);
    migliore[sm] = std::min(migliore[sm], POSIZIONE[id % 10]);
  }
  int somma = 0;
  for (int sm = 1; sm <= 4; ++sm) {
    s.pos_settanta[sm][coppia] = migliore[sm];
    somma += VALORE_POSIZIONE[migliore[sm]];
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
