// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/layout.h"

#include <gtest/gtest.h>

#include "game/misure.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"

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

namespace cartavolo {
namespace {

bool dentro(const Rettangolo& r, double W, double H) {
  return r.left >= 0 && r.top >= 0 && r.left + r.width <= W && r.top + r.height <= H;
}

// The table of a maximised window on the usual screens, at the card scale the
// settings allow at most (200 %) and at 100 %: every card lies wholly on the
// cloth and the three grid rows stay clear of the hands and their names.
TEST(Layout, TheCardsFitTheTableAtEveryScreenSize) {
  struct Caso {
    double schermo_w, schermo_h;  // the screen, the window's outer size
    double panno_w, panno_h;      // the cloth inside title bar and menu
  };
  for (const Caso& c : {Caso{1024, 768, 1024, 716}, Caso{1280, 1024, 1280, 972},
                        Caso{1920, 1080, 1920, 1028}, Caso{1366, 768, 1366, 716}}) {
    for (int variante : {0, 2})
      for (double scala : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << c.schermo_w << "x" << c.schermo_h << " variant "
                                        << variante << " scale " << scala);
        PiattaformaHeadless ph(1, c.panno_w, c.panno_h);
        ph.finestra.ridimensiona(c.schermo_w * 15, c.schermo_h * 15);
        Contesto ctx(ph.piattaforma());
        Stato& s = ctx.s;
        s.tipo_gioco = variante;
        s.carte_in_mano = variante == 2 ? 10 : 9;
        s.scala_carte = scala;
        rapporti_finestra(ctx);
        misure_mano(ctx);
        misure_partita(ctx);
        const double W = c.panno_w, H = c.panno_h, w = s.larghezza_carta, h = s.altezza_carta;
        // The card keeps the proportions the window's ratios give it.
        EXPECT_NEAR(h / w, 186 * s.rapporto_y / (100 * s.rapporto_x), 1e-9);
        for (int seggio = 1; seggio <= 4; ++seggio)
          for (int slot = 1; slot <= s.carte_in_mano; ++slot)
            EXPECT_TRUE(dentro(layout::carta_mano(s, seggio, slot), W, H)) << seggio << slot;
        for (int r = 1; r <= RIGHE; ++r)
          for (int col = 1; col <= COLONNE; ++col)
            EXPECT_TRUE(dentro(layout::posto_griglia(s, col, r), W, H));
        for (int e : {0, 2}) {
          EXPECT_TRUE(dentro(layout::mazzetto(s, e), W, H));
          EXPECT_TRUE(dentro(layout::carta_scopa(s, e, 3), W, H));
        }
        EXPECT_TRUE(dentro(layout::carta_giocata(s), W, H));
        // Rows 1 to 3 below the top hand's name and above the bottom hand's.
        const Rettangolo griglia = layout::area_griglia(s);
        EXPECT_GT(griglia.top, layout::nome(s, 3).y + 15);
        EXPECT_LT(griglia.top + griglia.height, layout::nome(s, 1).y);
        EXPECT_LT(layout::carta_mano(s, 3, 1).top + h, griglia.top);
        EXPECT_GT(layout::carta_mano(s, 1, 1).top, griglia.top + griglia.height);
        // The played-card spot left of the right hand's name column.
        const Rettangolo spot = layout::carta_giocata(s);
        EXPECT_LT(spot.left + spot.width, layout::nome(s, 2).x);
        EXPECT_GT(griglia.left, layout::nome(s, 4).x + 15);
        // The hand's log in the top left corner: room for a few lines, on the
        // cloth, clear of every card the table shows.
        const Rettangolo log = layout::cronologia(s);
        EXPECT_GE(log.width, 120);
        EXPECT_GE(log.height, 60);
        EXPECT_TRUE(dentro(log, W, H));
        auto libera = [&log](const Rettangolo& r) {
          return log.left + log.width < r.left || r.left + r.width < log.left ||
                 log.top + log.height < r.top || r.top + r.height < log.top;
        };
        for (int seggio = 1; seggio <= 4; ++seggio)
          for (int slot = 1; slot <= s.carte_in_mano; ++slot)
            EXPECT_TRUE(libera(layout::carta_mano(s, seggio, slot))) << seggio << slot;
        EXPECT_TRUE(libera(griglia));
        EXPECT_TRUE(libera(layout::mazzetto(s, 0)));
        EXPECT_TRUE(libera(layout::carta_scopa(s, 0, 3)));
      }
  }
}

}  // namespace
}  // namespace cartavolo

namespace cartavolo {
namespace {

// A table grown by a row shares the three rows' area: each row overlaps the
// lower part of the one above, every card stays inside, and a press finds the
// card on top, or the one below where the upper part of it shows.
TEST(Layout, AGrownTableStaysInTheGridAreaAndPressesFindTheCardOnTop) {
  Stato s = tavola(9);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c) s.tavolo(c, r) = static_cast<std::uint8_t>((r - 1) * 4 + c);
  s.tavolo.apri_riga(4);
  const Rettangolo area = layout::area_griglia(s);
  for (int r = 1; r <= 4; ++r) {
    const Rettangolo p = layout::posto_griglia(s, 2, r);
    EXPECT_GE(p.top, area.top);
    EXPECT_LE(p.top + p.height, area.top + area.height + 1e-9);
  }
  const Rettangolo r1 = layout::posto_griglia(s, 2, 1), r2 = layout::posto_griglia(s, 2, 2);
  ASSERT_LT(r2.top, r1.top + r1.height);  // the rows overlap
  int c = 0, r = 0;
  ASSERT_TRUE(layout::carta_tavolo_sotto(s, r1.left + 5, r2.top + 5, c, r));
  EXPECT_EQ(r, 2);
  ASSERT_TRUE(layout::carta_tavolo_sotto(s, r1.left + 5, r1.top + 5, c, r));
  EXPECT_EQ(r, 1);
  // With the place of row 2 empty, the card of row 1 shows there again.
  s.tavolo(2, 2) = 0;
  ASSERT_TRUE(layout::carta_tavolo_sotto(s, r1.left + 5, r2.top + 5, c, r));
  EXPECT_EQ(r, 1);
  EXPECT_EQ(c, 2);
}

}  // namespace
}  // namespace cartavolo
