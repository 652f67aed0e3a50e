// SPDX-License-Identifier: GPL-3.0-or-later
// For tests that play the human's seat: the table cards the human may take
// with `carta`, found from the table alone (the first card of its rank in
// reading order, or else the first set of two or more lower cards adding up
// to it), empty when it takes nothing.
#pragma once

#include <vector>

#include "model/stato.h"

namespace cartavolo::prova {

inline std::vector<int> presa_legale(const Stato& s, int carta) {
  std::vector<int> minori;
  for (int r = 1; r <= s.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c) {
      const int id = s.tavolo(c, r);
      if (id == 0) continue;
      if (valore(id) == valore(carta)) return {id};
      if (valore(id) < valore(carta)) minori.push_back(id);
    }
  const int n = static_cast<int>(minori.size());
  for (int f = 1; f < (1 << n); ++f) {
    std::vector<int> scelta;
    int somma = 0;
    for (int i = 0; i < n; ++i)
      if (f >> i & 1) {
        scelta.push_back(minori[static_cast<std::size_t>(i)]);
        somma += valore(minori[static_cast<std::size_t>(i)]);
      }
    if (scelta.size() >= 2 && somma == valore(carta)) return scelta;
  }
  return {};
}

}  // namespace cartavolo::prova
