// SPDX-License-Identifier: GPL-3.0-or-later
// What the writer of the interrupted-writes test writes at its step n: the
// settings and a statistics record that only step n gives, so that the test
// can tell from a file's bytes which step left it.
#pragma once

#include <string>

#include "model/stato.h"

namespace cartavolo::scrittore {

// Six characters the name box takes, base 36, different for every n.
inline std::string nome_di(long n) {
  std::string nome(6, '0');
  for (int i = 5; i >= 0; --i, n /= 36)
    nome[static_cast<std::size_t>(i)] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[n % 36];
  return nome;
}

// The state step n writes: every one of the six settings and the record move with n.
inline void metti_versione(Stato& s, long n) {
  s.nomi[1] = nome_di(n);
  s.nomi[3] = n % 3 == 0 ? "Matteo" : n % 3 == 1 ? "Maria" : "Carlo";
  s.nomi_coppia[1] = s.nomi[1] + "-" + s.nomi[3];
  s.velocita = 10.0 * static_cast<double>(1 + n % 3);
  s.scelta_musica = static_cast<int>(n % 18);
  s.tipo_partita = 1 + static_cast<int>(n % 2);
  s.tipo_gioco = 2 * static_cast<int>(n / 2 % 2);
  s.scala_carte = 1;
  s.punti_coppia1 = static_cast<int>(n % 37);
  s.punti_coppia2 = static_cast<int>(n % 23);
}

}  // namespace cartavolo::scrittore
