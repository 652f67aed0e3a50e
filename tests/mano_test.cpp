// SPDX-License-Identifier: GPL-3.0-or-later
// Whole hands through the game's own deal and hand loop, checked against what
// the trace of each play says.
#include "game/mano.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/simulazione.h"

namespace cartavolo {
namespace {

TEST(OrdCrescenteCarte, SortsByRankKeepingEqualRanksInOrder) {
  Stato s;
  s.carte_in_mano = 4;
  const int mano[] = {3, 40, 21, 17};
  for (int i = 0; i < 4; ++i) s.mani(i + 1, 2) = static_cast<std::uint8_t>(mano[i]);
  ord_crescente_carte(s, 2);
  EXPECT_EQ(s.mani(1, 2), 21);
  EXPECT_EQ(s.mani(2, 2), 3);
  EXPECT_EQ(s.mani(3, 2), 17);
  EXPECT_EQ(s.mani(4, 2), 40);

  s.carte_in_mano = 3;
  const int pari[] = {25, 15, 5};
  for (int i = 0; i < 3; ++i) s.mani(i + 1, 3) = static_cast<std::uint8_t>(pari[i]);
  ord_crescente_carte(s, 3);
  EXPECT_EQ(s.mani(1, 3), 25);
  EXPECT_EQ(s.mani(3, 3), 5);
}

// Keeps every play, and the table as the plays leave it.
class Registro : public OsservatoreMano {
 public:
  void giocata(const Contesto& ctx, const EsitoMossa& e) override {
    giocate.push_back(e);
    tavolo_vuoto_dopo.push_back(ctx.s.posti_vuoti == POSTI);
    mani_dopo.push_back(ctx.s.mani);
  }
  void raccolta_finale(const Contesto&, const EsitoMossa& e) override { resto = e; }
  std::vector<EsitoMossa> giocate;
  std::vector<bool> tavolo_vuoto_dopo;
  std::vector<Mani> mani_dopo;
  EsitoMossa resto;
};

struct Variante {
  int tipo_gioco;
  int cartaio;
};

class ManoIntera : public ::testing::TestWithParam<Variante> {};

// The points recomputed from the trace alone.
PuntiMano punti_da_traccia(const Registro& r, int& prese1, int& scope1, int& scope2) {
  std::set<int> coppia1;
  scope1 = scope2 = 0;
  for (const EsitoMossa& e : r.giocate) {
    const bool prima = e.seggio % 2 == 1;
    if (e.num_prese > 0 && prima) {
      coppia1.insert(e.carta);
      for (int i = 1; i <= e.num_prese; ++i) coppia1.insert(e.prese[i]);
    }
    if (e.scopa) ++(prima ? scope1 : scope2);
  }
  if (r.resto.seggio == 1 || r.resto.seggio == 3)
    for (int i = 1; i <= r.resto.num_prese; ++i) coppia1.insert(r.resto.prese[i]);
  prese1 = static_cast<int>(coppia1.size());
  int denari = 0, somma1 = 0, somma2 = 0;
  for (int seme = 0; seme < 4; ++seme) {
    int migliore1 = 0, migliore2 = 0;
    for (int r = 1; r <= 10; ++r) {
      const int id = seme * 10 + r;
      int& migliore = coppia1.count(id) ? migliore1 : migliore2;
      migliore = std::max(migliore, valore_settanta(id % 10));
    }
    somma1 += migliore1;
    somma2 += migliore2;
  }
  for (int id = 1; id <= 10; ++id) denari += coppia1.count(id);
  PuntiMano p;
  p.coppia1 = (prese1 > 20) + (denari > 5) + (somma1 > somma2) + (coppia1.count(7) > 0) + scope1;
  p.coppia2 = (prese1 < 20) + (denari < 5) + (somma2 > somma1) + (coppia1.count(7) == 0) + scope2;
  return p;
}

TEST_P(ManoIntera, ConservesTheCardsAndScoresWhatTheTraceShows) {
  const Variante v = GetParam();
  for (std::uint64_t seme = 1; seme <= 150; ++seme) {
    SCOPED_TRACE(seme);
    ImpostazioniSim imp;
    imp.variante = v.tipo_gioco;
    imp.cartaio = v.cartaio;
    imp.estrazioni = std::make_unique<CasualeSeme>(seme);
    imp.casuale_mazzo = std::make_unique<CasualeSeme>(seme * 7919);
    Simulazione sim(std::move(imp));
    Registro r;
    sim.contesto().osservatore = &r;
    const PuntiMano punti = sim.gioca_mano();
    const Stato& s = sim.contesto().s;

    const int giocate = s.giocate_per_mano();
    ASSERT_EQ(static_cast<int>(r.giocate.size()), giocate);
    // Seats in playing order from the seat after the dealer, each card once.
    std::set<int> giocate_carte;
    for (int n = 0; n < giocate; ++n) {
      const EsitoMossa& e = r.giocate[n];
      EXPECT_EQ(e.seggio, (v.cartaio + n) % 4 + 1);
      EXPECT_TRUE(giocate_carte.insert(e.carta).second);
      const Mani& dopo = r.mani_dopo[n];
      EXPECT_EQ(dopo(e.posto, e.seggio), e.carta + GIOCATA);
      if (n > 0) {
        EXPECT_LT(r.mani_dopo[n - 1](e.posto, e.seggio), GIOCATA);
      }
      EXPECT_EQ(e.scopa, r.tavolo_vuoto_dopo[n] && n + 1 < giocate) << "play " << n + 1;
    }
    // All 40 cards, team 1's first.
    std::vector<int> tutte(s.carte_prese.begin() + 1, s.carte_prese.end());
    std::sort(tutte.begin(), tutte.end());
    for (int i = 0; i < 40; ++i) ASSERT_EQ(tutte[i], i + 1);
    EXPECT_TRUE(std::is_sorted(s.carte_prese.begin() + s.num_prese + 1, s.carte_prese.end()));

    int prese1 = 0, scope1 = 0, scope2 = 0;
    const PuntiMano attesi = punti_da_traccia(r, prese1, scope1, scope2);
    EXPECT_EQ(s.num_prese, prese1);
    EXPECT_EQ(s.scope_coppia[0], scope1);
    EXPECT_EQ(s.scope_coppia[2], scope2);
    EXPECT_EQ(punti.coppia1, attesi.coppia1);
    EXPECT_EQ(punti.coppia2, attesi.coppia2);
  }
}

INSTANTIATE_TEST_SUITE_P(VariantsAndDealers, ManoIntera,
                         ::testing::Values(Variante{0, 1}, Variante{0, 4}, Variante{2, 2},
                                           Variante{2, 3}));

}  // namespace
}  // namespace cartavolo
