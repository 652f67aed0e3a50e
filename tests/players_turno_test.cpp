// SPDX-License-Identifier: GPL-3.0-or-later
// A computer player's whole turn: the situation, the choice, the characters,
// the random card, the steps it leaves for the table, what the table shows of
// the card played, and fairness towards the unseen cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <stdexcept>
#include <vector>

#include "model/applica.h"
#include "model/colori.h"
#include "platform/immagini.h"
#include "players/regole_presa.h"
#include "players/turno_computer.h"
#include "table/dorsi.h"
#include "table/layout.h"
#include "tests/tavolo_prova.h"

namespace cartavolo {
namespace {

using namespace prova;

void carica(Banco& b, const std::vector<int>& tavolo, const std::vector<int>& mano) {
  int i = 0;
  for (int id : tavolo) {
    b.metti(i % COLONNE + 1, 2 + i / COLONNE, id);
    ++i;
  }
  b.mano(b.s.turno, mano);
}

TEST(DecisionePrima, Situations) {
  struct Caso {
    const char* nome;
    std::vector<int> tavolo, mano;
    int decisione;
  };
  const std::vector<Caso> casi = {
      {"a sum sweeps the table", {D(3), C(4)}, {S(7), B(2)}, SOMMA_SCOPA},
      {"the sweep comes before an equal rank", {D(3), C(4)}, {B(3), S(7)}, SOMMA_SCOPA},
      {"a king sweeps 4 + 6", {D(4), C(6)}, {S(10)}, SOMMA_SCOPA},
      {"one card, taken by equal rank", {D(5)}, {B(2), C(5)}, PRENDE_UGUALE_SCOPA},
      {"one card, nothing to take", {D(5)}, {C(4), B(2)}, NIENTE},
      {"equal ranks only", {D(6), C(2)}, {S(6), B(5)}, SOLO_UGUALI},
      {"sums only", {D(2), C(3), B(9)}, {S(5), C(8)}, SOLO_SOMME},
      {"both kinds", {D(2), C(3), B(6)}, {S(6), C(5)}, UGUALI_E_SOMME},
      {"nothing to take", {D(8), C(9)}, {S(2), B(3)}, NIENTE},
      {"empty table", {}, {S(2), B(3)}, NIENTE},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Banco b(2, static_cast<int>(c.mano.size()));
    carica(b, c.tavolo, c.mano);
    Pensiero& p = b.pensa();
    cerca_prese(p);
    decisione_prima(p);
    EXPECT_EQ(p.decisione, c.decisione);
  }
}

int decisione(Banco& b) {
  Pensiero& p = b.pensa();
  cerca_prese(p);
  decisione_prima(p);
  return p.decisione;
}

// What a turn decided: the card, its slot, what it takes, how many random
// numbers it drew, and the steps it shows: its capture marked, card by card,
// and the pauses.
struct Giocata {
  int posto, carta;
  std::vector<int> prese;
  std::size_t estrazioni = 0;
  int pause = 0;
  bool operator==(const Giocata&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Giocata& g) {
  o << "slot " << g.posto << " card " << g.carta << " takes {";
  for (int id : g.prese) o << ' ' << id;
  return o << " } draws " << g.estrazioni << " pauses " << g.pause;
}

// The turn of seat turno as the state stands, which it leaves as it was: a
// player decides and shows nothing.
Giocata gioca(Banco& b) {
  const Stato prima = b.s;
  const long pompe = b.ph.ciclo.pompe();
  Opzioni opzioni;
  const Scelta scelta = gioco2(vista_di(b.s, b.s.turno), b.casuale, opzioni);
  const Mossa& m = scelta.mossa;
  EXPECT_EQ(m.seggio, b.s.turno);
  EXPECT_EQ(b.s.mani(m.posto, m.seggio), m.carta);
  EXPECT_EQ(m.colonna, 0);
  Giocata g{m.posto, m.carta, {m.prese.begin(), m.prese.end()}, b.casuale.usati(), 0};
  std::vector<int> segnate;
  for (const Passo& p : scelta.passi) {
    if (p.tipo == Passo::Tipo::pausa) {
      EXPECT_EQ(p.unita, 1);
      ++g.pause;
    } else {
      segnate.push_back(p.carta);
    }
  }
  EXPECT_EQ(segnate, g.prese);
  EXPECT_EQ(b.s.mani, prima.mani);
  EXPECT_EQ(b.s.tavolo, prima.tavolo);
  EXPECT_TRUE(b.superficie.pitture.empty() && b.superficie.contorni.empty());
  EXPECT_EQ(b.ph.ciclo.pompe(), pompe);
  return g;
}

TEST(Gioco2, SameForEveryone) {
  struct Caso {
    const char* nome;
    std::vector<int> tavolo, mano;
    Giocata attesa;
  };
  const std::vector<Caso> casi = {
      {"one card taken by equal rank whatever the risk", {D(5)}, {B(2), C(5)}, {2, C(5), {D(5)}}},
      {"the sweeping sum is taken", {D(3), C(4)}, {S(7), B(2)}, {1, S(7), {D(3), C(4)}}},
      // Taking the 6 leaves the 2, with no 2 known: lay a card that brings
      // the table above 10 instead.
      {"risky equal: lay above 10", {D(2), C(6)}, {S(6), B(5)}, {2, B(5), {}}},
      {"risky equal: nothing goes above 10, take", {D(2), C(6)}, {S(6), B(1)}, {1, S(6), {C(6)}}},
      {"risky equal: first card above 10", {D(2), C(6)}, {B(1), S(6), B(4), C(5)}, {3, B(4), {}}},
      // Table 2 + 5: the 5 takes the 5 and leaves the 2. A 3 would bring the
      // table to exactly 10, which a king sweeps; a 4 brings it to 11.
      {"risky equal: a lay to exactly 10 does not qualify",
       {D(2), C(5)},
       {S(5), B(3)},
       {1, S(5), {C(5)}}},
      {"risky equal: a lay to 11 qualifies", {D(2), C(5)}, {S(5), B(4)}, {2, B(4), {}}},
      // 5 = 2 + 3 leaves 4: the better covered card that cannot take is laid.
      {"risky sum: lay", {D(2), C(3), B(4)}, {S(5), C(8)}, {2, C(8), {}}},
      {"risky sum, every card takes: take", {D(2), C(3), B(4)}, {S(5)}, {1, S(5), {D(2), C(3)}}},
      // 7 = 3 + 4 comes first after ordering and leaves 11.
      {"safe sum: the best primiera card",
       {D(2), C(3), B(4), D(9)},
       {C(5), S(7)},
       {2, S(7), {C(3), B(4)}}},
      // The ace leaves 12; 3 = 1 + 2 leaves 10 with no king known.
      {"both kinds, sum risky: equal", {D(1), C(2), B(10)}, {S(1), C(3)}, {1, S(1), {D(1)}}},
      // 8 = 2 + 6 leaves 12: sum option 1 as found, not the 5's.
      {"both kinds, sum safe: sum as found",
       {D(2), C(3), B(6), D(9)},
       {B(8), C(5), S(6)},
       {1, B(8), {D(2), B(6)}}},
  };
  for (const Caso& c : casi) {
    for (const char* nome : {"Matteo", "Maria", "Carlo"}) {
      SCOPED_TRACE(std::string(c.nome) + " / " + nome);
      Banco b(2, static_cast<int>(c.mano.size()));
      b.nome(nome);
      carica(b, c.tavolo, c.mano);
      EXPECT_EQ(gioca(b), c.attesa);
    }
  }
}

// Table 2, 3, 6 (11) with 8, 5, 6, ace in hand: the 6 takes the 6 leaving 5
// (one 5 known), 8 = 2 + 6 leaves 3 (no 3 known), 5 = 2 + 3 leaves 6.
// Both kinds are risky, and the characters part.
TEST(Gioco2, BothKindsRiskyByCharacter) {
  struct Caso {
    const char* nome;
    std::vector<double> estrazioni;
    Giocata attesa;
  };
  const std::vector<Caso> casi = {
      {"Maria", {}, {3, S(6), {B(6)}}},
      {"Carlo", {}, {2, C(5), {D(2), C(3)}}},  // sum option 1 after ordering
      {"Giulia", {}, {2, C(5), {D(2), C(3)}}},
      {"Matteo", {0.6}, {3, S(6), {B(6)}, 1}},
      // The 8 is drawn; sum option 1 is the 5's, so the 5 is played.
      {"Matteo", {0.1}, {2, C(5), {D(2), C(3)}, 1}},
      // The ace takes nothing: a pause before it is laid.
      {"Matteo", {0.9}, {4, D(1), {}, 1, 1}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Banco b(2, 4);
    b.nome(c.nome).estrazioni(c.estrazioni);
    carica(b, {D(2), C(3), B(6)}, {B(8), C(5), S(6), D(1)});
    EXPECT_EQ(gioca(b), c.attesa);
    EXPECT_EQ(decisione(b), UGUALI_E_SOMME);
  }
}

// Table 8, 9: no card of 2 (played), 3, 4, 6 can take.
TEST(Gioco2, NothingToTakeByCharacter) {
  struct Caso {
    const char* nome;
    std::vector<double> estrazioni;
    Giocata attesa;
  };
  const double quasi_uno = std::nextafter(1.0, 0.0);
  const std::vector<Caso> casi = {
      {"Matteo", {0.1, 0.6}, {3, C(4), {}, 2}},  // slot 1 is played: drawn again
      {"Maria", {0.05, 0.3}, {2, B(3), {}, 2}}, {"Matteo", {quasi_uno, 0.99}, {4, D(6), {}, 2}},
      {"Carlo", {}, {4, D(6), {}, 0}},  // one of each known: the highest rank
      {"Giulia", {}, {4, D(6), {}, 0}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Banco b(2, 4);
    b.nome(c.nome).estrazioni(c.estrazioni);
    carica(b, {D(8), C(9)}, {G(S(2)), B(3), C(4), D(6)});
    EXPECT_EQ(gioca(b), c.attesa);
    EXPECT_EQ(decisione(b), NIENTE);
  }
}

// A grown row still holds cards while the twelve places show a single one:
// "nothing to take" although the 3 can take 2 + 1. No one plays a card that
// is not there; the capture is made.
TEST(Gioco2, CardsInAGrownRowCountLikeTheOthers) {
  // One card in the twelve places, two in the row the table grew by: the 3
  // takes 2 + 1 (leaving 5, with no five known: risky, but nothing else to play).
  Banco b(2, 1);
  b.tavolo({{1, 1, D(5)}, {1, 4, C(2)}, {2, 4, B(1)}}).mano(2, {S(3)});
  ASSERT_EQ(b.s.posti_vuoti, POSTI - 3);
  EXPECT_EQ(gioca(b).prese, (std::vector<int>{C(2), B(1)}));
  EXPECT_EQ(decisione(b), SOLO_SOMME);
}

TEST(Gioco2, EmptyTableLaysTheBestCoveredCardForAll) {
  for (const char* nome : {"Matteo", "Maria", "Carlo", "Giulia"}) {
    SCOPED_TRACE(nome);
    Banco b(2, 3);
    b.nome(nome).mano(3, {G(D(7)), G(B(7)), C(1)});
    carica(b, {}, {B(3), C(7), S(10)});
    EXPECT_EQ(gioca(b), (Giocata{2, C(7), {}, 0}));
  }
}

// The card played, as the table shows it: sound, the card beside the grid,
// the backs again with a gap where it was.
TEST(Gioco2, ShowsTheCardAndRedrawsTheBacks) {
  for (int seggio : {2, 3, 4}) {
    SCOPED_TRACE(seggio);
    Banco b(seggio, 3);
    carica(b, {D(3), C(4)}, {S(7), G(B(2)), C(1)});
    gioca_carta(b.s, seggio, 1, b.ctx.eventi);
    EXPECT_EQ(b.s.mani(1, seggio), G(S(7)));
    const Rettangolo r = layout::carta_giocata(b.s);
    EXPECT_DOUBLE_EQ(b.s.carta[S(7)].left, r.left);
    EXPECT_DOUBLE_EQ(b.s.carta[S(7)].top, r.top);
    const auto& p = b.superficie.pitture;
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p[0].immagine, S(7));
    EXPECT_DOUBLE_EQ(p[0].x, r.left);
    EXPECT_DOUBLE_EQ(p[0].y, r.top);
    EXPECT_DOUBLE_EQ(p[0].w, 80);
    EXPECT_DOUBLE_EQ(p[0].h, 140);
    // Only the ace is left in hand.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].immagine, seggio == 3 ? IMG_DORSOV : IMG_DORSOO);
    const Rettangolo asso = layout::carta_mano(b.s, seggio, 3);
    EXPECT_DOUBLE_EQ(p[1].x, asso.left);
    EXPECT_DOUBLE_EQ(p[1].y, asso.top);
    EXPECT_EQ(b.ph.suoni.carte, 1);
  }
}

TEST(Gioco2, RefusesAnEmptyHand) {
  Banco b(2, 2);
  carica(b, {D(3)}, {G(S(7)), G(C(1))});
  Opzioni opzioni;
  EXPECT_THROW(gioco2(vista_di(b.s, 2), b.casuale, opzioni), std::logic_error);
}

TEST(Dorsi, BacksKeepTheirSlotsAndMatchTheDeal) {
  struct Caso {
    int seggio;
    double fattore;
    int n;
    std::vector<int> giocati;  // played slots
  };
  for (const Caso& c :
       {Caso{3, 1, 9, {4}}, Caso{2, 1, 9, {4}}, Caso{4, 1, 9, {4}}, Caso{4, 0.65, 9, {4}},
        Caso{3, 1, 10, {1, 10}}, Caso{2, 0.65, 10, {1, 6}}, Caso{4, 1, 10, {10}}}) {
    SCOPED_TRACE(testing::Message()
                 << "seat " << c.seggio << ", " << c.n << " cards, f " << c.fattore);
    Banco b(c.seggio, c.n);
    b.s.fattore_laterale = c.fattore;
    const double n = c.n, L = 80, H = 140, f = c.fattore, cx = 512, cy = 384;
    std::vector<int> mano;
    for (int slot = 1; slot <= c.n; ++slot) {
      const bool giocato = std::count(c.giocati.begin(), c.giocati.end(), slot) > 0;
      mano.push_back(giocato ? G(D(slot)) : D(slot));
    }
    b.mano(c.seggio, mano);
    if (c.seggio == 3)
      cancella_dorsov(b.ctx);
    else
      cancella_dorsoo(b.ctx, c.seggio);
    const auto& r = b.superficie.riempimenti;
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].c, colori::panno);
    if (c.seggio == 3) {
      const double left = cx - (n / 2) * L * 0.5;
      EXPECT_DOUBLE_EQ(r[0].x1, left - 1);
      EXPECT_DOUBLE_EQ(r[0].y1, 9);
      // The top hand's own strip, (n + 1) / 2 cards wide: the right-hand
      // player's backs stay untouched.
      EXPECT_DOUBLE_EQ(r[0].x2, left + (n + 1) * L / 2 + 1);
      EXPECT_LT(r[0].x2, 1024 - H - 10);
      EXPECT_DOUBLE_EQ(r[0].y2, 10 + H + 1);
    } else {
      const double x = c.seggio == 4 ? 10 : 1024 - H - 10;
      const double top = cy + (-n / 2 - 1) * L * f * 0.5;
      EXPECT_DOUBLE_EQ(r[0].x1, x - 1);
      EXPECT_DOUBLE_EQ(r[0].y1, top - 1);
      EXPECT_DOUBLE_EQ(r[0].x2, x + H + 4);
      EXPECT_DOUBLE_EQ(r[0].y2, top + (n - 1) * (L / 2) * f + L + 1);
    }
    // Each remaining back where the deal drew it; the played slots stay gaps.
    const auto& p = b.superficie.pitture;
    ASSERT_EQ(p.size(), c.n - c.giocati.size());
    std::size_t k = 0;
    for (int slot = 1; slot <= c.n; ++slot) {
      if (std::count(c.giocati.begin(), c.giocati.end(), slot) > 0) continue;
      SCOPED_TRACE(slot);
      if (c.seggio == 3) {
        EXPECT_EQ(p[k].immagine, IMG_DORSOV);
        EXPECT_DOUBLE_EQ(p[k].x, cx + (slot - 1 - n / 2) * L * 0.5);
        EXPECT_DOUBLE_EQ(p[k].y, 10);
        EXPECT_DOUBLE_EQ(p[k].w, L);
        EXPECT_DOUBLE_EQ(p[k].h, H);
      } else {
        EXPECT_EQ(p[k].immagine, IMG_DORSOO);
        EXPECT_DOUBLE_EQ(p[k].x, c.seggio == 4 ? 10 : 2 * cx - H - 10);
        EXPECT_DOUBLE_EQ(p[k].y, cy + (slot - 2 - n / 2) * (L / 2) * f);
        EXPECT_DOUBLE_EQ(p[k].w, H);
        EXPECT_DOUBLE_EQ(p[k].h, L);
      }
      ++k;
    }
  }
}

// The players are fair: dealing the other seats' unplayed slots again, from
// those cards and the ones out of sight in the piles, keeping every played
// slot and the table, leaves the seat's view as it was, and so never changes
// a decision.
TEST(Gioco2, DecisionsIgnoreTheCardsNobodyHasSeen) {
  std::mt19937_64 gen(2024);
  std::array<int, 7> situazioni{};
  int a_caso = 0, rimescolate = 0;
  for (int prova = 0; prova < 3000; ++prova) {
    Banco a;
    stato_a_caso(a, gen);
    std::vector<double> numeri(1000);
    for (double& x : numeri) x = std::uniform_real_distribution<double>(0, 1)(gen);

    Banco b;
    b.s = a.s;
    std::array<bool, NUM_CARTE + 1> in_vista{};
    for (int r = 1; r <= RIGHE_MAX; ++r)
      for (int c = 1; c <= COLONNE; ++c) in_vista[b.s.tavolo(c, r)] = true;
    std::vector<std::uint8_t*> posti;
    std::vector<int> carte;
    for (int seggio = 1; seggio <= 4; ++seggio)
      for (int slot = 1; slot <= b.s.carte_in_mano; ++slot) {
        const int v = b.s.mani(slot, seggio);
        if (v > GIOCATA || seggio == a.s.turno) {
          in_vista[v % GIOCATA] = true;
        } else {
          posti.push_back(&b.s.mani(slot, seggio));
          carte.push_back(v);
        }
      }
    for (int id = 1; id <= NUM_CARTE; ++id)
      if (!in_vista[id] && std::find(carte.begin(), carte.end(), id) == carte.end())
        carte.push_back(id);
    std::shuffle(carte.begin(), carte.end(), gen);
    for (std::size_t i = 0; i < posti.size(); ++i) *posti[i] = static_cast<std::uint8_t>(carte[i]);

    rimescolate += !(a.s.mani == b.s.mani);
    ASSERT_EQ(vista_di(a.s, a.s.turno), vista_di(b.s, b.s.turno)) << "state " << prova;
    a.estrazioni(numeri);
    b.estrazioni(numeri);
    const Giocata ga = gioca(a);
    const Giocata gb = gioca(b);
    ASSERT_EQ(ga, gb) << "state " << prova;
    ASSERT_EQ(decisione(a), decisione(b)) << "state " << prova;
    ++situazioni[decisione(a)];
    a_caso += ga.estrazioni > 0;
  }
  // Every situation and the random card came up.
  for (int d = 1; d <= 6; ++d) EXPECT_GT(situazioni[d], 10) << "situation " << d;
  EXPECT_GT(a_caso, 100);
  EXPECT_GT(rimescolate, 2500);
}

}  // namespace
}  // namespace cartavolo
