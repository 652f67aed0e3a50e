// SPDX-License-Identifier: GPL-3.0-or-later
// The human's hand strip and the players' names, as painted and printed.
#include "table/disegno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/colori.h"
#include "tests/tavolo_prova.h"

namespace cartavolo {
namespace {

using namespace prova;

// Banco's table: 1024 x 768, cards 80 x 140, centre (512, 384).
constexpr double W = 1024, H = 768, L = 80, A = 140, CX = 512, CY = 384;

// Each case fills slots 1 to n and wraps the played ones in G(); the strip is cleared once as a
// whole, and only unplayed cards are painted, each at its slot's own place, so a played card
// leaves a gap rather than closing it up.
TEST(RidisegnoCarte, PlayedSlotsLeaveGapsAndTheOthersKeepTheirPlaces) {
  struct Caso {
    int n;
    std::vector<int> giocati;
  };
  for (const Caso& c : {Caso{9, {1, 5, 9}}, Caso{10, {2, 3}}, Caso{9, {}},
                        Caso{10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}) {
    SCOPED_TRACE(testing::Message() << c.n << " cards, " << c.giocati.size() << " played");
    Banco b(1, c.n);
    std::vector<int> mano;
    for (int slot = 1; slot <= c.n; ++slot) {
      const bool giocato = std::count(c.giocati.begin(), c.giocati.end(), slot) > 0;
      mano.push_back(giocato ? G(S(slot)) : S(slot));
    }
    b.mano(1, mano);
    ridisegno_carte(b.ctx);

    // The strip starts half a card per slot left of centre, 10 above the bottom: for n = 9, x0 =
    // 512 - 4.5 * 40 = 332 and y0 = 768 - 140 - 10 = 618, and the fill ends at 332 + 10 * 40 =
    // 732.
    const double n = c.n, x0 = CX - n / 2 * L / 2, y0 = H - A - 10;
    const auto& r = b.superficie.riempimenti;
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0].x1, x0);
    EXPECT_DOUBLE_EQ(r[0].y1, y0);
    EXPECT_DOUBLE_EQ(r[0].x2, x0 + (n + 1) * L / 2);
    EXPECT_DOUBLE_EQ(r[0].y2, y0 + A + 2);
    EXPECT_EQ(r[0].c, colori::panno);

    const auto& p = b.superficie.pitture;
    // k walks the paintings in slot order, so they must come left to right, with one per unplayed
    // slot.
    ASSERT_EQ(p.size(), c.n - c.giocati.size());
    std::size_t k = 0;
    for (int slot = 1; slot <= c.n; ++slot) {
      if (std::count(c.giocati.begin(), c.giocati.end(), slot) > 0) continue;
      SCOPED_TRACE(slot);
      EXPECT_EQ(p[k].immagine, S(slot));
      // Cards overlap by half: with n = 10, slot 1 lands at 512 + (0 - 5) * 40 = 312, which is x0,
      // and slot 10 at 672.
      EXPECT_DOUBLE_EQ(p[k].x, CX + (slot - 1 - n / 2) * L / 2);
      EXPECT_DOUBLE_EQ(p[k].y, y0);
      EXPECT_DOUBLE_EQ(p[k].w, L);
      EXPECT_DOUBLE_EQ(p[k].h, A);
      ++k;
    }
  }
}

// Where each name goes: across for seats 1 and 3, one letter a line for 2 and 4.
struct Riga {
  double x, y;
  std::string testo;
};
// Seats 1 and 3 get one line at x = 472, y = 598 below and 160 above. Seat 2 is at x = 849 and
// seat 4 at x = 170, with one letter a line from y = 350, 16 apart.
std::vector<Riga> righe_nome(int seggio, const std::string& nome) {
  if (seggio == 1) return {{CX - L / 2, H - A - 30, nome}};
  if (seggio == 3) return {{CX - L / 2, A + 20, nome}};
  std::vector<Riga> v;
  const double x = seggio == 2 ? 2 * CX - A - 35 : A + 30;
  for (std::size_t i = 0; i < nome.size(); ++i)
    v.push_back({x, CY - 50 + 16.0 * static_cast<double>(i + 1), nome.substr(i, 1)});
  return v;
}

TEST(PosizionaPlayers, TheSeatToPlayInWhiteTheOthersInRed) {
  for (int turno = 1; turno <= 4; ++turno) {
    SCOPED_TRACE(turno);
    Banco b(turno);
    Posiziona_Players(b.ctx);
    std::vector<SuperficieRegistro::Stampa> attese;
    for (int seggio = 1; seggio <= 4; ++seggio) {
      const Colore colore = seggio == turno ? 0xFFFFFF : 0xFF0F00;
      for (const Riga& r : righe_nome(seggio, b.s.nomi[seggio]))
        attese.push_back({r.x, r.y, r.testo, 11, colore});
    }
    // Each expected line printed once, in its colour; the order is free.
    const auto& st = b.superficie.stampe;
    // With equal counts and each expected line found exactly once, no extra or repeated print can
    // pass.
    ASSERT_EQ(st.size(), attese.size());
    for (const auto& a : attese) {
      SCOPED_TRACE(testing::Message() << a.testo << " at " << a.x << ", " << a.y);
      int trovate = 0;
      for (const auto& s : st) {
        // Lines are matched by place and text only; size and colour are then checked on each
        // match.
        if (s.x != a.x || s.y != a.y || s.testo != a.testo) continue;
        ++trovate;
        EXPECT_EQ(s.punti, 11);
        EXPECT_EQ(s.c, a.c);
      }
      EXPECT_EQ(trovate, 1);
    }
  }
}

}  // namespace
}  // namespace cartavolo
