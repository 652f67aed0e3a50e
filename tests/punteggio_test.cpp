// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "game/mano.h"
#include "model/stato.h"
#include "scoring/punti.h"
#include "scoring/settanta.h"

namespace cartavolo {
namespace {

// Team 1 takes `prese`; completa_prese gives team 2 the rest.
Stato mano_con(const std::vector<int>& prese) {
  // Team 1's captures fill carte_prese from index 1 upward, with num_prese counting them, before
  // completa_prese appends team 2's cards after them.
  Stato s;
  s.num_prese = 0;
  for (int id : prese) s.carte_prese[++s.num_prese] = id;
  completa_prese(s);
  calcsettanta(s);
  return s;
}

TEST(Settanta, ATeamWithoutASuitScoresNothingForIt) {
  // Team 1: everything but the swords and the sixes of coins, cups, batons:
  // three sevens make 63. Team 2: ten swords and three sixes make 21 + 54 = 75.
  std::vector<int> coppia1;
  for (int id = 1; id <= 30; ++id)
    if (id % 10 != 6) coppia1.push_back(id);
  const Stato s = mano_con(coppia1);
  // The first index of pos_settanta is the suit and the second the team; the suit team 1 holds no
  // card of gets 11 for it.
  EXPECT_EQ(s.vince_settanta, 2);
  for (int seme = 1; seme <= 3; ++seme) {
    EXPECT_EQ(s.pos_settanta[seme][1], 1);
    EXPECT_EQ(s.pos_settanta[seme][2], 2);
  }
  EXPECT_EQ(s.pos_settanta[4][1], 11);
  EXPECT_EQ(s.pos_settanta[4][2], 1);
}

TEST(Settanta, EqualSumsGoToNobody) {
  // Coins and cups against batons and swords: two sevens each, 42 to 42.
  std::vector<int> coppia1;
  for (int id = 1; id <= 20; ++id) coppia1.push_back(id);
  const Stato s = mano_con(coppia1);
  // A 42 to 42 tie leaves vince_settanta at 0, not at either team.
  EXPECT_EQ(s.vince_settanta, 0);
  EXPECT_EQ(s.pos_settanta[1][1], 1);
  EXPECT_EQ(s.pos_settanta[3][1], 11);
  EXPECT_EQ(s.pos_settanta[1][2], 11);
  EXPECT_EQ(s.pos_settanta[4][2], 1);
}

TEST(CompletaPrese, TeamOneCapturingNothing) {
  const Stato s = mano_con({});
  // With num_prese at 0, team 2's cards fill every slot from 1 to 40 in ascending order.
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(s.carte_prese[i], i);
  EXPECT_EQ(s.num_denari, 0);
  EXPECT_FALSE(s.settebello_preso);
  for (int seme = 1; seme <= 4; ++seme) EXPECT_EQ(s.pos_settanta[seme][1], 11);
  EXPECT_EQ(s.vince_settanta, 2);
  const PuntiMano p = punti_mano(s);
  EXPECT_EQ(p.coppia1, 0);
  EXPECT_EQ(p.coppia2, 4);
}

TEST(CompletaPrese, CoinsSettebelloAndTeamTwoAscending) {
  const Stato s = mano_con({40, 7, 3, 15});
  EXPECT_EQ(s.num_denari, 2);
  EXPECT_TRUE(s.settebello_preso);
  // Team 2's list starts right after team 1's four cards: 1, 2, 4 and so on, skipping 3, 7, 15 and
  // 40, so slot 40 ends at 39.
  EXPECT_EQ(s.carte_prese[5], 1);
  EXPECT_EQ(s.carte_prese[6], 2);
  EXPECT_EQ(s.carte_prese[7], 4);
  EXPECT_EQ(s.carte_prese[40], 39);
}

TEST(PuntiMano, CategoriesAndTies) {
  struct Caso {
    int num_prese, num_denari, vince_settanta;
    bool settebello;
    int scope1, scope2;
    int punti1, punti2;
  };
  // Last case: cards, coins and settanta are all tied, so team 1 gets only its 2 sweeps and team 2
  // gets its 3 sweeps plus 1 for the settebello.
  for (const Caso& c : {Caso{20, 5, 0, true, 0, 0, 1, 0},  // ties score nothing
                        Caso{21, 6, 1, true, 0, 0, 4, 0}, Caso{19, 4, 2, false, 0, 0, 0, 4},
                        Caso{22, 5, 0, false, 2, 3, 3, 4}}) {
    Stato s;
    s.num_prese = c.num_prese;
    s.num_denari = c.num_denari;
    s.vince_settanta = c.vince_settanta;
    s.settebello_preso = c.settebello;
    s.scope_coppia[0] = c.scope1;
    s.scope_coppia[2] = c.scope2;
    const PuntiMano p = punti_mano(s);
    EXPECT_EQ(p.coppia1, c.punti1) << c.num_prese << "/" << c.num_denari;
    EXPECT_EQ(p.coppia2, c.punti2) << c.num_prese << "/" << c.num_denari;
  }
}

TEST(PuntiMano, AMatchIsDecidedAtTheTargetWithDifferentTotals) {
  // Arguments are the two totals and the target: 11 to 9 at target 11 is decided, but 10 to 9 is
  // not, and neither is 21 to 21.
  EXPECT_FALSE(partita_decisa(11, 11, 11));
  EXPECT_TRUE(partita_decisa(12, 11, 11));
  EXPECT_TRUE(partita_decisa(11, 12, 11));
  EXPECT_TRUE(partita_decisa(11, 9, 11));
  EXPECT_FALSE(partita_decisa(10, 9, 11));
  EXPECT_FALSE(partita_decisa(20, 19, 21));
  EXPECT_FALSE(partita_decisa(21, 21, 21));
  EXPECT_TRUE(partita_decisa(23, 21, 21));
}

}  // namespace
}  // namespace cartavolo
