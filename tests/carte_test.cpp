// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/carte.h"

#include <gtest/gtest.h>

namespace cartavolo {
namespace {

TEST(Carte, RankSuitAndSpecialCards) {
  struct Caso {
    int id, valore, seme;
    bool denaro, settebello;
  };
  // Each block of ten ids is one suit, and the rank repeats every ten ids; denaro holds only for
  // suit 1, and settebello only for id 7.
  for (const Caso& c :
       {Caso{1, 1, 1, true, false}, Caso{7, 7, 1, true, true}, Caso{10, 10, 1, true, false},
        Caso{11, 1, 2, false, false}, Caso{17, 7, 2, false, false}, Caso{20, 10, 2, false, false},
        Caso{21, 1, 3, false, false}, Caso{30, 10, 3, false, false}, Caso{31, 1, 4, false, false},
        Caso{40, 10, 4, false, false}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(valore(c.id), c.valore);
    EXPECT_EQ(seme(c.id), c.seme);
    EXPECT_EQ(denaro(c.id), c.denaro);
    EXPECT_EQ(settebello(c.id), c.settebello);
  }
}

TEST(Carte, PrimieraOrderAndValues) {
  // Entry i of ordine expects preference i+1 and the matching value in valori; 10 and -1 fall
  // outside and score 0.
  const int ordine[] = {7, 6, 1, 5, 4, 3, 2, 8, 9, 0};
  const int valori[] = {21, 18, 16, 15, 14, 13, 12, 10, 10, 10};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(preferenza_settanta(ordine[i]), i + 1);
    EXPECT_EQ(valore_settanta(ordine[i]), valori[i]);
  }
  EXPECT_EQ(valore_settanta(10), 0);
  EXPECT_EQ(valore_settanta(-1), 0);
}

TEST(Carte, SeatsAndTeams) {
  EXPECT_EQ(seggio_dopo(1), 2);
  // Seats wrap from 4 back to 1.
  EXPECT_EQ(seggio_dopo(4), 1);
  // Seats 1 and 3 map to index 0 and seats 2 and 4 to index 2, the two entries scope_coppia uses.
  EXPECT_EQ(elemento_coppia(1), 0);
  EXPECT_EQ(elemento_coppia(3), 0);
  EXPECT_EQ(elemento_coppia(2), 2);
  EXPECT_EQ(elemento_coppia(4), 2);
}

}  // namespace
}  // namespace cartavolo
