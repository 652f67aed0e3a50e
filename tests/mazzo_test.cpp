// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/mazzo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "game/misure.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "table/layout.h"
#include "table/suono_carta.h"

namespace cartavolo {
namespace {

// A draw u that picks source position k: Int(u x 41) = k.
double pesca(int k) {
  return (k + 0.5) / 41;
}

// Draws that take the source cards in the given order (each still in the source).
std::vector<double> estrazioni_per(const std::vector<int>& ordine) {
  std::vector<double> u;
  for (int id : ordine) u.push_back(pesca(id));
  return u;
}

class ContaRisemine : public CasualeLista {
 public:
  using CasualeLista::CasualeLista;
  void riseme() override { ++risemine; }
  int risemine = 0;
};

TEST(MescolaMazzo, EveryShuffleIsAPermutationWithoutLeadingFortySum) {
  Stato s;
  CasualeSeme casuale(7);
  for (int prova = 0; prova < 2000; ++prova) {
    mescola_mazzo(s, casuale);
    std::array<int, 40> ids;
    std::copy(s.carte_mescolate.begin() + 1, s.carte_mescolate.end(), ids.begin());
    std::sort(ids.begin(), ids.end());
    for (int i = 0; i < 40; ++i) ASSERT_EQ(ids[i], i + 1);
    ASSERT_NE(std::accumulate(s.carte_mescolate.begin() + 1, s.carte_mescolate.begin() + 5, 0), 40);
  }
}

TEST(MescolaMazzo, LeadingIdsSummingToFortyAreShuffledAgain) {
  // First attempt: 1, 2, 3, 34 lead (sum 40). Second: 0 and an already drawn
  // card are drawn again, then 40 down to 1.
  std::vector<int> primo = {1, 2, 3, 34};
  for (int id = 4; id <= 40; ++id)
    if (id != 34) primo.push_back(id);
  std::vector<double> u = estrazioni_per(primo);
  u.push_back(0.0);        // r = 0: drawn again
  u.push_back(pesca(40));  // 40
  u.push_back(pesca(40));  // already drawn: drawn again
  std::vector<int> secondo;
  for (int id = 39; id >= 1; --id) secondo.push_back(id);
  for (double x : estrazioni_per(secondo)) u.push_back(x);

  ContaRisemine casuale(u);
  Stato s;
  mescola_mazzo(s, casuale);
  EXPECT_EQ(casuale.risemine, 2);
  EXPECT_EQ(casuale.usati(), u.size());
  for (int f = 1; f <= 40; ++f) EXPECT_EQ(s.carte_mescolate[f], 41 - f);
}

TEST(MescolaMazzo, TwoRejectedDecksInARowAreBothShuffledAgain) {
  // Three attempts, each a full deck: 1, 2, 3, 34 lead (sum 40), then 4, 5,
  // 6, 25 (sum 40 again), then 40, 39, ..., 1 is kept.
  auto tentativo = [](std::vector<int> testa) {
    std::vector<int> ordine = testa;
    for (int id = 1; id <= 40; ++id)
      if (std::find(testa.begin(), testa.end(), id) == testa.end()) ordine.push_back(id);
    return ordine;
  };
  std::vector<int> terzo;
  for (int id = 40; id >= 1; --id) terzo.push_back(id);
  std::vector<double> u = estrazioni_per(tentativo({1, 2, 3, 34}));
  for (double x : estrazioni_per(tentativo({4, 5, 6, 25}))) u.push_back(x);
  for (double x : estrazioni_per(terzo)) u.push_back(x);

  ContaRisemine casuale(u);
  Stato s;
  mescola_mazzo(s, casuale);
  // Every attempt starts again from a full source and a fresh seed.
  EXPECT_EQ(casuale.risemine, 3);
  EXPECT_EQ(casuale.usati(), u.size());
  for (int f = 1; f <= 40; ++f) EXPECT_EQ(s.carte_mescolate[f], 41 - f);
}

TEST(MescolaMazzo, ASeededGeneratorPinsTheDeck) {
  Stato s;
  CasualeSeme casuale(2026);
  mescola_mazzo(s, casuale);
  // The seeded generator is fully specified, so this deck is the same everywhere.
  const std::array<int, 41> atteso = {0,  17, 25, 29, 35, 1,  37, 33, 36, 19, 24, 39, 18, 9,
                                      27, 21, 6,  10, 3,  38, 26, 31, 34, 28, 40, 23, 5,  14,
                                      30, 15, 2,  32, 7,  22, 13, 8,  4,  12, 16, 20, 11};
  EXPECT_EQ(s.carte_mescolate, atteso);
}

struct CasoDeal {
  int tipo_gioco;
  int cartaio;
  int primo_seggio;  // the seat receiving the first block
};

class Daicarte : public ::testing::TestWithParam<CasoDeal> {};

TEST_P(Daicarte, BlocksGoInPlayingOrderFromTheSeatAfterTheDealer) {
  const CasoDeal caso = GetParam();
  PiattaformaHeadless ph(11);
  Contesto ctx(ph.piattaforma());
  SuonoCarta suono(ph.suoni);
  Iscrizione ascolto(ctx.eventi, suono);
  Stato& s = ctx.s;
  s.tipo_gioco = caso.tipo_gioco;
  s.carte_in_mano = caso.tipo_gioco == 2 ? 10 : 9;
  s.velocita = 20;
  s.scala_carte = 1;
  s.cartaio = caso.cartaio;
  rapporti_finestra(ctx);
  misure_mano(ctx);
  misure_partita(ctx);
  // The variant without table cards deals the deck it finds.
  for (int f = 1; f <= 40; ++f) s.carte_mescolate[f] = 41 - f;
  daicarte(ctx);

  const int n = s.carte_in_mano;
  const int inizio = caso.tipo_gioco == 2 ? 1 : 5;
  int seggio = caso.primo_seggio;
  for (int blocco = 0; blocco < 4; ++blocco, seggio = seggio_dopo(seggio))
    for (int k = 1; k <= n; ++k) {
      const int id = s.carte_mescolate[inizio + blocco * n + k - 1];
      ASSERT_EQ(s.mani(k, seggio), id) << "seat " << seggio << " slot " << k;
      const Rettangolo r = layout::carta_mano(s, seggio, k);
      EXPECT_EQ(s.carta[id].left, r.left);
      EXPECT_EQ(s.carta[id].top, r.top);
    }
  if (caso.tipo_gioco == 2) {
    EXPECT_EQ(s.carte_mescolate[1], 40);  // no shuffle
    EXPECT_EQ(s.posti_vuoti, 12);
    EXPECT_EQ(s.somma_tavolo, 0);
    EXPECT_EQ(ph.suoni.carte, 40);
  } else {
    int somma = 0;
    for (int c = 1; c <= 4; ++c) {
      EXPECT_EQ(s.tavolo(c, 2), s.carte_mescolate[c]);
      EXPECT_EQ(s.tavolo(c, 1) + s.tavolo(c, 3), 0);
      somma += valore(s.carte_mescolate[c]);
    }
    EXPECT_EQ(s.posti_vuoti, 8);
    EXPECT_EQ(s.somma_tavolo, somma);
    EXPECT_EQ(ph.suoni.carte, 40);
  }
  EXPECT_TRUE(ph.finestra.abilitata(VoceMenu::game_rate));
}

INSTANTIATE_TEST_SUITE_P(DealerAndVariant, Daicarte,
                         ::testing::Values(CasoDeal{0, 1, 2}, CasoDeal{0, 2, 3}, CasoDeal{0, 3, 4},
                                           CasoDeal{0, 4, 1}, CasoDeal{2, 1, 2},
                                           CasoDeal{2, 4, 1}));

TEST(Daicarte, PacingFollowsTheSpeed) {
  // Classic deal: 4 table pauses, 2, 36 card pauses, 3 between blocks, 2 at
  // the end: 47 units; dealer 4 adds one.
  for (int cartaio : {1, 4}) {
    PiattaformaHeadless ph(3);
    Contesto ctx(ph.piattaforma());
    Stato& s = ctx.s;
    s.carte_in_mano = 9;
    s.velocita = 10;
    s.scala_carte = 1;
    s.cartaio = cartaio;
    rapporti_finestra(ctx);
    misure_mano(ctx);
    misure_partita(ctx);
    daicarte(ctx);
    EXPECT_EQ(ph.ciclo.adesso_ms(), (cartaio == 4 ? 48 : 47) * 650);
  }
}

}  // namespace
}  // namespace cartavolo
