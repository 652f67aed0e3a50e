// SPDX-License-Identifier: GPL-3.0-or-later
// The Campione player: fair to the unseen cards, legal as the human's capture
// check judges, the same move for the same seed, a sweep always taken, a
// single legal move played at once, and a search that stops when told; and
// the hand's points it plays for are the score window's.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

#include "game/mano.h"
#include "game/simulazione.h"
#include "model/applica.h"
#include "players/campione.h"
#include "players/conto_mano.h"
#include "players/regole_presa.h"
#include "scoring/punti.h"
#include "scoring/settanta.h"
#include "table/turno_umano.h"
#include "tests/tavolo_prova.h"

namespace cartavolo {
namespace {

using namespace prova;

// The move as the human's check judges it: the card unplayed in its slot,
// and the marks the check accepts, or none when the card can take nothing;
// the steps mark the cards taken, in the move's order.
::testing::AssertionResult legale(const Stato& stato, int seggio, const Scelta& scelta) {
  const Mossa& m = scelta.mossa;
  if (m.seggio != seggio || m.posto < 1 || m.posto > stato.carte_in_mano ||
      stato.mani(m.posto, seggio) != m.carta)
    return ::testing::AssertionFailure() << "slot " << m.posto << " card " << m.carta;
  Stato s = stato;
  s.carta_giocata = m.carta;
  const RisposteUmano r = risposte_presa(s.tavolo, m.carta);
  if (!r.uguale_possibile && !r.somma_possibile) {
    if (m.presa()) return ::testing::AssertionFailure() << "takes with a card that cannot";
  } else if (esito_segni(s, m.prese) != EsitoSegni::accettati) {
    return ::testing::AssertionFailure() << "the check refuses the capture of " << m.carta;
  }
  Passi attesi;
  for (int id : m.prese) attesi.aggiungi(Passo::segna(id));
  if (!(scelta.passi == attesi)) return ::testing::AssertionFailure() << "steps differ";
  return ::testing::AssertionSuccess();
}

// A classic hand at seat 2's turn: `tavolo` on the table, `mano` in seat 2's
// hand, its other slots played with cards no one holds, as many cards as
// seat 2 has to each other seat, and what is left in the piles.
Stato posizione(const std::vector<int>& tavolo, const std::vector<int>& mano) {
  Stato s;
  s.carte_in_mano = 9;
  s.turno = 2;
  std::array<bool, NUM_CARTE + 1> usata{};
  for (std::size_t i = 0; i < tavolo.size(); ++i) {
    s.tavolo(static_cast<int>(i) % COLONNE + 1, static_cast<int>(i) / COLONNE + 1) =
        static_cast<std::uint8_t>(tavolo[i]);
    usata[tavolo[i]] = true;
  }
  for (int id : mano) usata[id] = true;
  std::vector<int> mazzo;
  for (int id = 1; id <= NUM_CARTE; ++id)
    if (!usata[id]) mazzo.push_back(id);
  const int n = static_cast<int>(mano.size());
  for (int slot = 1; slot <= 9; ++slot) {
    const int id = slot <= n ? mano[slot - 1] : mazzo.back() + GIOCATA;
    if (slot > n) mazzo.pop_back();
    s.mani(slot, 2) = static_cast<std::uint8_t>(id);
  }
  for (int seggio : {3, 4, 1})
    for (int slot = 1; slot <= n; ++slot) {
      s.mani(slot, seggio) = static_cast<std::uint8_t>(mazzo.back());
      mazzo.pop_back();
    }
  s.giocate = 9 - n;
  riconta_tavolo(s);
  return s;
}

TEST(Campione, TakesASweepWhateverElseTheHandOffers) {
  struct Caso {
    std::vector<int> tavolo, mano;
    int scopa;  // the card that sweeps
  };
  const Caso casi[] = {
      // By a sum, beside a settebello that takes only part of the table.
      {{D(2), C(3), B(4)}, {D(7), S(9), C(5)}, S(9)},
      // By equal rank, where the other cards could only be laid.
      {{B(6)}, {C(6), D(1), S(10)}, C(6)},
      // A king alone on the table, and a hand that could take nothing else.
      {{S(10)}, {D(10), C(2), B(3), S(4)}, D(10)},
  };
  for (const Caso& c : casi) {
    const Stato s = posizione(c.tavolo, c.mano);
    // Even on a single playout, whose luck might favour another move.
    for (std::uint64_t seme = 0; seme < 10; ++seme) {
      const Scelta scelta = decidi_campione(vista_di(s, 2), {1, seme});
      EXPECT_TRUE(legale(s, 2, scelta));
      EXPECT_EQ(scelta.mossa.carta, c.scopa) << "seed " << seme;
      EXPECT_EQ(scelta.mossa.prese.size(), static_cast<int>(c.tavolo.size()));
    }
  }
}

// With one legal move there is nothing to search: a budget that would take
// hours is not spent.
TEST(Campione, PlaysTheOnlyLegalMoveAtOnce) {
  struct Caso {
    std::vector<int> tavolo, mano, prese;
  };
  const Caso casi[] = {
      {{D(3), C(8)}, {B(5)}, {}},                 // the last card laid
      {{D(3), C(8), S(2)}, {B(5)}, {D(3), S(2)}},  // its only capture
      {{C(2), D(5), S(3)}, {B(5)}, {D(5)}},        // an equal rank forbids the sum
  };
  for (const Caso& c : casi) {
    const Stato s = posizione(c.tavolo, c.mano);
    const auto inizio = std::chrono::steady_clock::now();
    const Scelta scelta = decidi_campione(vista_di(s, 2), {INT_MAX, 1});
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(1));
    EXPECT_TRUE(legale(s, 2, scelta));
    EXPECT_EQ(std::vector<int>(scelta.mossa.prese.begin(), scelta.mossa.prese.end()), c.prese);
  }
}

// Fair to the unseen cards: the other seats' unplayed cards dealt again
// among them leave the view, and so the move, as they were, for the same
// seed; the move is legal on every table, crowded ones too.
TEST(Campione, DecisionsIgnoreTheCardsNobodyHasSeen) {
  std::mt19937_64 gen(19);
  int rimescolate = 0;
  for (int prova = 0; prova < 150; ++prova) {
    Banco a;
    stato_a_caso(a, gen);
    Stato b = a.s;
    const int seggio = a.s.turno;
    std::vector<std::uint8_t*> posti;
    std::vector<int> carte;
    for (int altro = 1; altro <= 4; ++altro)
      for (int slot = 1; slot <= b.carte_in_mano; ++slot)
        if (altro != seggio && b.mani(slot, altro) <= GIOCATA) {
          posti.push_back(&b.mani(slot, altro));
          carte.push_back(b.mani(slot, altro));
        }
    std::shuffle(carte.begin(), carte.end(), gen);
    for (std::size_t i = 0; i < posti.size(); ++i) *posti[i] = static_cast<std::uint8_t>(carte[i]);
    rimescolate += !(a.s.mani == b.mani);

    const OpzioniCampione o{200, static_cast<std::uint64_t>(prova)};
    const Scelta sa = decidi_campione(vista_di(a.s, seggio), o);
    const Scelta sb = decidi_campione(vista_di(b, seggio), o);
    ASSERT_TRUE(legale(a.s, seggio, sa)) << "state " << prova;
    ASSERT_EQ(sa.mossa, sb.mossa) << "state " << prova;
  }
  EXPECT_GT(rimescolate, 120);
}

// Records who took what from the plays themselves, and checks every
// Campione move and the view it was made on against the table as it stands.
class Sorvegliante : public Ascoltatore, public Giocatore {
 public:
  Sorvegliante(Contesto& ctx, Giocatore& campione) : ctx_(ctx), campione_(campione) {}
  void su(const InizioMano&) override { presa_da_.fill(0); }
  void su(const CartePrese& e) override {
    presa_da_[e.carta] = static_cast<std::uint8_t>(coppia(e.seggio));
    for (int id : e.prese) presa_da_[id] = static_cast<std::uint8_t>(coppia(e.seggio));
  }
  Scelta gioca(const Vista& v) override {
    for (int id = 1; id <= NUM_CARTE; ++id) EXPECT_EQ(v.presa_da(id), presa_da_[id]) << id;
    // A hand put back from a saved match finds the same piles again.
    Stato ripresa = ctx_.s;
    ripresa.pile = {};
    riconta_pile(ripresa);
    EXPECT_EQ(ripresa.pile, ctx_.s.pile);
    // Fair on a real view too: the other hands dealt again among them.
    Stato altra = ctx_.s;
    std::vector<std::uint8_t*> posti;
    std::vector<std::uint8_t> carte;
    for (int altro = 1; altro <= 4; ++altro)
      for (int slot = 1; slot <= altra.carte_in_mano; ++slot)
        if (altro != v.seggio && altra.mani(slot, altro) <= GIOCATA) {
          posti.push_back(&altra.mani(slot, altro));
          carte.push_back(altra.mani(slot, altro));
        }
    std::shuffle(carte.begin(), carte.end(), gen_);
    for (std::size_t i = 0; i < posti.size(); ++i) *posti[i] = carte[i];
    EXPECT_EQ(decidi_campione(vista_di(altra, v.seggio), {60, 9}).mossa,
              decidi_campione(v, {60, 9}).mossa);

    const Scelta s = campione_.gioca(v);
    EXPECT_TRUE(legale(ctx_.s, v.seggio, s));
    ++decisioni;
    return s;
  }
  int decisioni = 0;

 private:
  Contesto& ctx_;
  Giocatore& campione_;
  std::array<std::uint8_t, NUM_CARTE + 1> presa_da_{};
  std::mt19937_64 gen_{5};
};

// The moves of whole simulated hands, Campione at seats 2, 3 and 4.
std::vector<Mossa> mani_simulate(int variante, std::uint64_t seme, int mani, int* decisioni) {
  ImpostazioniSim imp;
  imp.variante = variante;
  imp.estrazioni = std::make_unique<CasualeSeme>(seme);
  imp.casuale_mazzo = std::make_unique<CasualeSeme>(seme + 1);
  imp.avversari_campioni = imp.partner_campione = true;
  imp.iterazioni = 60;
  Simulazione sim(std::move(imp));
  Contesto& ctx = sim.contesto();
  Sorvegliante sorvegliante(ctx, *ctx.giocatori[2]);
  for (int seggio = 2; seggio <= 4; ++seggio) ctx.giocatori[seggio] = &sorvegliante;
  struct : Ascoltatore {
    void su(const FineGiocata& e) override { mosse.push_back(e.mossa); }
    std::vector<Mossa> mosse;
  } registro;
  Iscrizione i1(ctx.eventi, sorvegliante), i2(ctx.eventi, registro);
  for (int m = 0; m < mani; ++m) sim.gioca_mano();
  *decisioni = sorvegliante.decisioni;
  return registro.mosse;
}

TEST(Campione, PlaysWholeHandsLegallyAndTheSameForTheSameDraws) {
  for (int variante : {0, 2}) {
    int decisioni = 0, ancora = 0;
    const std::vector<Mossa> prima = mani_simulate(variante, 7, 6, &decisioni);
    EXPECT_EQ(decisioni, 6 * 3 * (variante == 2 ? 10 : 9)) << "variant " << variante;
    EXPECT_EQ(mani_simulate(variante, 7, 6, &ancora), prima) << "variant " << variante;
  }
}

TEST(Campione, StopsWhenToldWithALegalMove) {
  const Stato s = posizione({D(2), C(3), B(4), S(6)}, {D(7), S(9), C(5), B(1), S(8)});
  const Vista v = vista_di(s, 2);
  std::atomic<bool> fermati = true;
  EXPECT_TRUE(legale(s, 2, decidi_campione(v, {INT_MAX, 3}, &fermati)));

  fermati = false;
  std::thread ferma([&fermati] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    fermati = true;
  });
  const auto inizio = std::chrono::steady_clock::now();
  const Scelta scelta = decidi_campione(v, {INT_MAX, 3}, &fermati);
  const auto durata = std::chrono::steady_clock::now() - inizio;
  ferma.join();
  EXPECT_TRUE(legale(s, 2, scelta));
  EXPECT_LT(durata, std::chrono::seconds(2));
}

// The search's count of a hand's points is the score window's, ties included.
TEST(Campione, CountsTheHandsPointsAsTheScoreDoes) {
  std::mt19937_64 gen(3);
  std::vector<std::vector<int>> pile;
  // Coins and cups: 20 cards each, equal primiere, every coin and the settebello.
  std::vector<int> due_semi;
  for (int id = 1; id <= 20; ++id) due_semi.push_back(id);
  pile.push_back(due_semi);
  pile.push_back({});
  for (int k = 0; k < 500; ++k) {
    std::vector<int> mazzo(NUM_CARTE);
    std::iota(mazzo.begin(), mazzo.end(), 1);
    std::shuffle(mazzo.begin(), mazzo.end(), gen);
    mazzo.resize(std::uniform_int_distribution<std::size_t>(14, 26)(gen));
    pile.push_back(mazzo);
  }
  for (const std::vector<int>& pila : pile) {
    Stato s;
    for (int id : pila) s.carte_prese[++s.num_prese] = id;
    s.scope_coppia = {static_cast<int>(gen() % 3), 0, static_cast<int>(gen() % 3)};
    std::array<bool, NUM_CARTE + 1> di_coppia1{};
    for (int id : pila) di_coppia1[id] = true;
    completa_prese(s);
    calcsettanta(s);
    const PuntiMano attesi = punti_mano(s);
    const std::array<int, 3> p =
        punti_delle_prese(di_coppia1, s.scope_coppia[0], s.scope_coppia[2]);
    ASSERT_EQ(p[1], attesi.coppia1) << pila.size() << " cards";
    ASSERT_EQ(p[2], attesi.coppia2) << pila.size() << " cards";
  }
}

}  // namespace
}  // namespace cartavolo
