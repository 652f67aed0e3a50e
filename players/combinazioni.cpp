// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/combinazioni.h"

#include <array>

namespace cartavolo {

namespace {

std::array<std::string, NUM_COMBINAZIONI + 1>& tabella() {
  static std::array<std::string, NUM_COMBINAZIONI + 1> t;
  return t;
}

}  // namespace

void Trova_Combinazioni() {
  auto& t = tabella();
  for (int n = NUM_COMBINAZIONI; n >= 1; --n) {
    // Cell a holds the digit of bit 8 - a; the cells are read back from 8 down
    // to 1, which puts the digit of bit k at position k + 1.
    std::array<char, POSIZIONI_COMBINAZIONE + 1> c;
    c.fill('0');
    int a = POSIZIONI_COMBINAZIONE;
    for (int resto = n; resto != 0; resto >>= 1, --a)
      if (resto & 1) c[a] = static_cast<char>('0' + 9 - a);
    std::string voce;
    voce.reserve(POSIZIONI_COMBINAZIONE);
    for (int i = POSIZIONI_COMBINAZIONE; i >= 1; --i) voce.push_back(c[i]);
    t[n] = std::move(voce);
  }
}

const std::string& combinazioni(int n) {
  static const std::string vuota;
  if (n < 1 || n > NUM_COMBINAZIONI) return vuota;
  return tabella()[n];
}

}  // namespace cartavolo
