// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/memoria_carte.h"

#include <cstdint>

#include "model/stato.h"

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

// The other side: the rank an unplayed slot value counts as, 0 for a played one.
constexpr std::array<std::uint8_t, 256> RANGO_IN_MANO = [] {
  std::array<std::uint8_t, 256> t{};
  for (int v = 0; v < GIOCATA; ++v) t[v] = static_cast<std::uint8_t>(rango(cifra(v)));
  return t;
}();

// The last digit of an unplayed slot value; played ones get a value no digit has.
constexpr std::uint8_t NESSUNA_CIFRA = 0xFF;
constexpr std::array<std::uint8_t, 256> CIFRA_IN_MANO = [] {
  std::array<std::uint8_t, 256> t{};
  for (int v = 0; v < 256; ++v)
    t[v] = v < GIOCATA ? static_cast<std::uint8_t>(cifra(v)) : NESSUNA_CIFRA;
  return t;
}();

}  // namespace

int Carte_In_dorsov(Stato& s, int r) {
  if (r > 10) return 0;
  // Counted without branches: which slots hold the rank is anyone's guess.
  const int cercata = r % 10;
  int n = 0, ultimo = 0;
  for (int i = 1; i <= s.carte_in_mano; ++i) {
    const bool tiene = CIFRA_IN_MANO[s.mani(i, s.turno)] == cercata;
    n += tiene;
    ultimo = tiene ? i : ultimo;
  }
  if (n > 0) s.posto_scelto = ultimo;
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
  // Every slot is counted, the ones that do not count into element 0, which is
  // then cleared: no branch on which slots are played.
  std::array<int, 11> in_mano{}, giocate{};
  for (int seggio = 1; seggio <= 4; ++seggio)
    for (int i = 1; i <= s.carte_in_mano; ++i) ++giocate[RANGO_GIOCATA[s.mani(i, seggio)]];
  for (int i = 1; i <= s.carte_in_mano; ++i) ++in_mano[RANGO_IN_MANO[s.mani(i, s.turno)]];
  in_mano[0] = giocate[0] = 0;
  in_dorsov = in_mano;
  uscite = giocate;
}

}  // namespace cartavolo
