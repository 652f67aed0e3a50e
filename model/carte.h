// SPDX-License-Identifier: GPL-3.0-or-later
// Card ids and what follows from them. A card is an id 1..40: suit by tens
// (coins, cups, batons, swords), rank = id mod 10 with 0 read as 10. Nothing
// else is stored with a card; every property is computed here.
#pragma once

namespace cartavolo {

constexpr int NUM_CARTE = 40;
constexpr int SETTEBELLO = 7;
constexpr int RE_DENARI = 10;
// A played hand slot keeps its card as id + GIOCATA.
constexpr int GIOCATA = 100;

constexpr int seme(int id) {
  return (id - 1) / 10 + 1;
}
constexpr int valore(int id) {
  const int r = id % 10;
  return r == 0 ? 10 : r;
}
constexpr bool denaro(int id) {
  return id >= 1 && id < 11;
}
constexpr bool settebello(int id) {
  return id == SETTEBELLO;
}

// Primiera order of rank digits: 7, 6, ace, 5, 4, 3, 2, knave, horse, king ("0").
inline constexpr char ORDINE_SETTANTA[] = "7615432890";

// Position 1..10 of a rank digit (rank mod 10) in ORDINE_SETTANTA.
constexpr int preferenza_settanta(int cifra) {
  for (int i = 0; i < 10; ++i)
    if (ORDINE_SETTANTA[i] - '0' == cifra) return i + 1;
  return 0;
}

// Primiera value of a rank digit; anything but 0..9 is worth nothing.
constexpr int valore_settanta(int cifra) {
  switch (cifra) {
    case 7:
      return 21;
    case 6:
      return 18;
    case 1:
      return 16;
    case 5:
      return 15;
    case 4:
      return 14;
    case 3:
      return 13;
    case 2:
      return 12;
    case 8:
    case 9:
    case 0:
      return 10;
    default:
      return 0;
  }
}

// Seats play 1, 2, 3, 4, 1, ...
constexpr int seggio_dopo(int s) {
  return s % 4 + 1;
}
// Team arrays use element 0 for seats 1 and 3, element 2 for seats 2 and 4.
constexpr int elemento_coppia(int s) {
  return s % 2 == 1 ? 0 : 2;
}
constexpr int coppia(int s) {
  return s % 2 == 1 ? 1 : 2;
}

}  // namespace cartavolo
