// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/memoria_carte.h"

#include <cstdint>

#include "game/stato.h"

namespace cartavolo {

namespace {

// A slot value matches rank r when its last digit is r mod 10: r = 10 finds the
// kings, and a played slot (id + 100) keeps its card's last digit.
constexpr int cifra(int v) {
  return v % 10;
}
// Rank 1..10 from a last digit.
constexpr int rango(int d) {
  return d == 0 ? 10 : d;
}

// The rank of a played slot's card by slot value, 0 for an unplayed slot: one
// look-up per slot where the counts run over all four hands.
constexpr std::array<std::uint8_t, 256> RANGO_GIOCATA = [] {
  std::array<std::uint8_t, 256> t{};
  for (int v = GIOCATA + 1; v < 256; ++v) t[v] = static_cast<std::uint8_t>(rango(cifra(v)));
  return t;
}();

}  // namespace

int Carte_In_dorsov(Stato& s, int r) {
  if (r > 10) return 0;
  int n = 0;
  for (int i = 1; i <= s.carte_in_mano; ++i) {
    const int v = s.mani(i, s.turno);
    if (v < GIOCATA && cifra(v) == r % 10) {
      ++n;
      s.posto_scelto = i;
    }
  }
  return n;
}

int Carte_Uscite(const Stato& s, int r) {
  if (r > 10) return 0;
  const int cercato = rango(cifra(r));
  int n = 0;
  for (int seggio = 1; seggio <= 4; ++seggio)
    for (int i = 1; i <= s.carte_in_mano; ++i) n += RANGO_GIOCATA[s.mani(i, seggio)] == cercato;
  return n;
}

void Conta_Carte(const Stato& s, std::array<int, 11>& in_dorsov, std::array<int, 11>& uscite) {
  in_dorsov.fill(0);
  uscite.fill(0);
  for (int seggio = 1; seggio <= 4; ++seggio)
    for (int i = 1; i <= s.carte_in_mano; ++i)
      if (const int r = RANGO_GIOCATA[s.mani(i, seggio)]; r != 0) ++uscite[r];
  for (int i = 1; i <= s.carte_in_mano; ++i) {
    const int v = s.mani(i, s.turno);
    if (v < GIOCATA) ++in_dorsov[rango(cifra(v))];
  }
}

}  // namespace cartavolo
