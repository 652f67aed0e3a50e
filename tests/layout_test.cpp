// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/layout.h"

#include <gtest/gtest.h>

namespace cartavolo {
namespace {

Stato tavola(int n) {
  Stato s;
  s.carte_in_mano = n;
  s.larghezza_carta = 80;
  s.altezza_carta = 140;
  s.centro_x = 500;
  s.centro_y = 380;
  s.x_tavolo = s.centro_x - 2 * 80 - 6;
  s.y_tavolo = s.centro_y - 1.5 * 140 - 4;
  s.fattore_laterale = 1;
  for (int slot = 1; slot <= n; ++slot) s.mani(slot, 1) = static_cast<std::uint8_t>(slot);
  return s;
}

TEST(Layout, HandStripBoundsForNineAndTenCards) {
  for (auto [n, da, a] : {std::tuple{9, -180.0, 220.0}, std::tuple{10, -200.0, 240.0}}) {
    const Stato s = tavola(n);
    const Rettangolo striscia = layout::striscia_mano(s);
    EXPECT_EQ(striscia.left, s.centro_x + da);
    EXPECT_EQ(layout::carta_mano(s, 1, 1).left, s.centro_x + da);
    const Rettangolo ultima = layout::carta_mano(s, 1, n);
    EXPECT_EQ(ultima.left + ultima.width, s.centro_x + a);
    EXPECT_EQ(striscia.left + striscia.width, s.centro_x + a);
  }
}

TEST(Layout, SideNamesOneLetterPerLine) {
  const Stato s = tavola(9);
  // Six letters at seat 2: line tops from centro_y - 34 to centro_y + 46.
  EXPECT_EQ(layout::nome(s, 2, 1).y, s.centro_y - 34);
  EXPECT_EQ(layout::nome(s, 2, 6).y, s.centro_y + 46);
  EXPECT_EQ(layout::nome(s, 2, 1).x, 2 * s.centro_x - 140 - 35);
  EXPECT_EQ(layout::nome(s, 4, 3).x, 140 + 30);
  EXPECT_EQ(layout::nome(s, 4, 3).y, layout::nome(s, 2, 3).y);
}

TEST(Layout, HandPressFindsTheVisibleCard) {
  Stato s = tavola(9);
  s.mani(3, 1) += GIOCATA;
  s.mani(4, 1) += GIOCATA;
  const Rettangolo striscia = layout::striscia_mano(s);
  const double y = striscia.top + 20, mezza = s.larghezza_carta / 2;
  auto colonna = [&](int k) { return striscia.left + (k - 0.5) * mezza; };
  EXPECT_EQ(layout::slot_sotto(s, colonna(1), y), 1);
  // Card 3's left half is gone: the right half of card 2 shows there.
  EXPECT_EQ(layout::slot_sotto(s, colonna(3), y), 2);
  EXPECT_EQ(layout::slot_sotto(s, colonna(5), y), 5);
  // The right half of the last card plays the last card.
  EXPECT_EQ(layout::slot_sotto(s, colonna(10), y), 9);
  EXPECT_EQ(layout::slot_sotto(s, striscia.left - 1, y), 0);
  EXPECT_EQ(layout::slot_sotto(s, colonna(5), striscia.top - 1), 0);
}

TEST(Layout, GridPressFindsTheCardShownThere) {
  Stato s = tavola(9);
  s.tavolo(3, 2) = 17;
  s.tavolo(4, 2) = 5;
  int c = 0, r = 0;
  const Rettangolo p = layout::posto_griglia(s, 3, 2);
  EXPECT_TRUE(layout::carta_tavolo_sotto(s, p.left + 1, p.top + 1, c, r));
  EXPECT_EQ(c, 3);
  EXPECT_EQ(r, 2);
  EXPECT_TRUE(layout::carta_tavolo_sotto(s, p.left + p.width - 1, p.top + p.height - 1, c, r));
  // The gap between two cards, an empty place, the cloth beside the grid and
  // the played-card spot hit nothing.
  EXPECT_FALSE(layout::carta_tavolo_sotto(s, p.left + p.width + 2, p.top + 1, c, r));
  const Rettangolo vuoto = layout::posto_griglia(s, 2, 2);
  EXPECT_FALSE(layout::carta_tavolo_sotto(s, vuoto.left + 1, vuoto.top + 1, c, r));
  EXPECT_FALSE(layout::carta_tavolo_sotto(s, s.x_tavolo - 500, p.top + 1, c, r));
  EXPECT_FALSE(layout::carta_tavolo_sotto(s, layout::carta_giocata(s).left + 5, p.top + 1, c, r));
}

}  // namespace
}  // namespace cartavolo
