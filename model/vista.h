// SPDX-License-Identifier: GPL-3.0-or-later
// What one seat may see of the hand: its own cards, the table, and the cards
// played from any hand (the computer players' whole memory, which forgets
// nothing of this hand and knows nothing of the others). Never another hand.
// A computer player decides on this alone.
#pragma once

#include <array>
#include <string>

#include "model/stato.h"

namespace cartavolo {

struct Vista {
  int seggio = 0;
  // The name at the seat: it chooses the character.
  std::string nome;
  int carte_in_mano = 0;
  // Its own slots 1..carte_in_mano; a played slot holds id + 100.
  std::array<std::uint8_t, 11> mano{};
  Griglia tavolo;
  int posti_vuoti = 0;
  int somma_tavolo = 0;
  // uscite[id]: card id was played from one of the four hands in this hand.
  // The table's deal is not among them: it was never in a hand.
  std::array<bool, NUM_CARTE + 1> uscite{};
  // Who took what, as everyone at the table saw it (Stato::pile: bits by
  // team, elements 0 and 2). With the sweeps by team and the last capturer,
  // it is what the hand's points so far follow from.
  std::array<std::uint64_t, 3> pile{};
  std::array<int, 3> scope_coppia{};
  int ultimo_presa = 0;

  int carta(int posto) const { return mano[static_cast<std::size_t>(posto)]; }
  bool giocato(int posto) const { return carta(posto) > GIOCATA; }
  // The team whose pile holds card id, 0 while it is in a hand or on the table.
  int presa_da(int id) const {
    return pile[0] >> id & 1 ? 1 : pile[2] >> id & 1 ? 2 : 0;
  }
  friend bool operator==(const Vista&, const Vista&) = default;
};

// The view of seat `seggio` of the state as it stands.
Vista vista_di(const Stato& s, int seggio);

}  // namespace cartavolo
