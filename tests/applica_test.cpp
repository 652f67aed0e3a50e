// SPDX-License-Identifier: GPL-3.0-or-later
// A move applied to a state: the next state and what it tells, play by play;
// and the moves of a whole hand, applied again to the hand as it was dealt,
// ending where the game ended.
#include "model/applica.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "eventi_prova.h"
#include "game/mano.h"
#include "game/simulazione.h"
#include "scoring/settanta.h"

namespace cartavolo {
namespace {

constexpr int D(int r) {
  return r;
}
constexpr int C(int r) {
  return 10 + r;
}
constexpr int S(int r) {
  return 30 + r;
}

// A classic hand in progress: seat `seggio` holds `carta` in slot 2, the
// table holds `tavolo` in row 2, and `giocate` plays have been made.
Stato stato(int seggio, int carta, const std::vector<int>& tavolo, int giocate) {
  Stato s;
  s.carte_in_mano = 9;
  s.mani(2, seggio) = static_cast<std::uint8_t>(carta);
  for (std::size_t c = 0; c < tavolo.size(); ++c)
    s.tavolo(static_cast<int>(c) + 1, 2) = static_cast<std::uint8_t>(tavolo[c]);
  riconta_tavolo(s);
  s.giocate = giocate;
  return s;
}

std::vector<std::string> applicata(Stato& s, const Mossa& m) {
  Eventi eventi;
  prova::RegistroEventi r;
  eventi.aggiungi(r);
  applica(s, m, eventi);
  return r.righe;
}

TEST(Applica, ACaptureByTheHumansTeamIsBookedPlayedCardFirst) {
  Stato s = stato(3, S(7), {D(3), C(4), C(9)}, 10);
  const auto eventi = applicata(s, Mossa{3, 2, S(7), {C(4), D(3)}, 0, 0});
  EXPECT_EQ(eventi, (std::vector<std::string>{"prese 3 37 [14,3]", "fine 3 0"}));
  EXPECT_EQ(s.mani(2, 3), S(7) + GIOCATA);
  EXPECT_EQ(s.giocate, 11);
  EXPECT_EQ(s.ultimo_presa, 3);
  ASSERT_EQ(s.num_prese, 3);
  EXPECT_EQ(s.carte_prese[1], S(7));
  EXPECT_EQ(s.carte_prese[2], C(4));
  EXPECT_EQ(s.carte_prese[3], D(3));
  EXPECT_EQ(s.tavolo(1, 2) + s.tavolo(2, 2), 0);
  EXPECT_EQ(s.tavolo(3, 2), C(9));
  EXPECT_EQ(s.posti_vuoti, 11);
  EXPECT_EQ(s.somma_tavolo, 9);
}

TEST(Applica, SweepsCountForTheTeamButNeverOnTheLastPlay) {
  struct Caso {
    int seggio, giocate;
    std::vector<std::string> eventi;
    int scope1, scope2;
  };
  for (const Caso& c : {Caso{2, 10, {"prese 2 37 [3,14]", "scopa 2 37 1", "fine 2 1"}, 0, 1},
                        Caso{1, 20, {"prese 1 37 [3,14]", "scopa 1 37 1", "fine 1 1"}, 1, 0},
                        Caso{4, 35, {"prese 4 37 [3,14]", "fine 4 0"}, 0, 0}}) {
    SCOPED_TRACE(c.giocate);
    Stato s = stato(c.seggio, S(7), {D(3), C(4)}, c.giocate);
    EXPECT_EQ(applicata(s, Mossa{c.seggio, 2, S(7), {D(3), C(4)}, 0, 0}), c.eventi);
    EXPECT_EQ(s.scope_coppia[0], c.scope1);
    EXPECT_EQ(s.scope_coppia[2], c.scope2);
    EXPECT_EQ(s.posti_vuoti, POSTI);
    // Only the human's team is booked card by card.
    EXPECT_EQ(s.num_prese, coppia(c.seggio) == 1 ? 3 : 0);
  }
}

TEST(Applica, ALayPutsTheCardOnItsPlaceAndPastTheTwelveOpensARow) {
  Stato s = stato(2, S(1), {D(3)}, 4);
  EXPECT_EQ(applicata(s, Mossa{2, 2, S(1), {}, 4, 1}),
            (std::vector<std::string>{"posata 2 31 4 1 0", "fine 2 0"}));
  EXPECT_EQ(s.tavolo(4, 1), S(1));
  EXPECT_EQ(s.mani(2, 2), S(1) + GIOCATA);
  EXPECT_EQ(s.posti_vuoti, 10);
  EXPECT_EQ(s.somma_tavolo, 4);
  EXPECT_EQ(s.ultimo_presa, 0);
  EXPECT_EQ(s.tavolo.righe(), RIGHE);
  EXPECT_EQ(applicata(s, Mossa{3, 2, 25, {}, 2, 4}),
            (std::vector<std::string>{"posata 3 25 2 4 1", "fine 3 0"}));
  EXPECT_EQ(s.tavolo.righe(), 4);
  EXPECT_EQ(s.tavolo(2, 4), 25);
}

// The collection takes what lies on the table for the last capturer, the
// anchor card once, and leaves the grid empty; an empty table moves nothing.
TEST(Applica, TheEndOfHandCollectionEmptiesTheTableNeverASweep) {
  Stato s = stato(1, S(7), {D(3), C(4)}, 36);
  s.ultimo_presa = 1;
  EXPECT_EQ(applicata(s, Mossa{1, 0, D(3), {D(3), C(4)}, 0, 0}),
            std::vector<std::string>{"raccolta 1 [3,14]"});
  EXPECT_EQ(s.num_prese, 2);
  EXPECT_EQ(s.carte_prese[1], D(3));
  EXPECT_EQ(s.posti_vuoti, POSTI);
  EXPECT_EQ(s.scope_coppia[0], 0);
  EXPECT_EQ(s.giocate, 36);
  EXPECT_EQ(s.mani(2, 1), S(7));  // no slot is played by it

  const Stato prima = s;
  EXPECT_EQ(applicata(s, Mossa{1, 0, 0, {}, 0, 0}), std::vector<std::string>{"raccolta 1 []"});
  EXPECT_EQ(s.num_prese, prima.num_prese);
}

// The human's card leaves the hand as it is picked; the move applied later
// finds it played and plays it once.
TEST(Applica, ACardPlayedBeforeTheMoveIsPlayedOnce) {
  Stato s = stato(1, S(7), {D(3), C(4)}, 0);
  Eventi eventi;
  prova::RegistroEventi r;
  eventi.aggiungi(r);
  gioca_carta(s, 1, 2, eventi);
  EXPECT_EQ(r.righe, std::vector<std::string>{"giocata 1 2 37"});
  EXPECT_EQ(s.mani(2, 1), S(7) + GIOCATA);
  applica(s, Mossa{1, 2, S(7), {D(3), C(4)}, 0, 0}, eventi);
  EXPECT_EQ(s.mani(2, 1), S(7) + GIOCATA);
  EXPECT_EQ(s.giocate, 1);
}

// Keeps the state as dealt (at the first turn) and every move as it was
// carried out, the collection last.
class Registrazione : public Ascoltatore {
 public:
  explicit Registrazione(const Stato& s) : s_(s) {}
  void su(const InizioTurno&) override {
    if (!data) data = std::make_unique<Stato>(s_);
  }
  void su(const FineGiocata& e) override { mosse.push_back(e.mossa); }
  void su(const RaccoltaFinale& e) override {
    Mossa resto{e.seggio, 0, e.carte.empty() ? 0 : e.carte.front(), e.carte, 0, 0};
    mosse.push_back(resto);
  }
  std::unique_ptr<Stato> data;
  std::vector<Mossa> mosse;

 private:
  const Stato& s_;
};

TEST(Applica, TheMovesOfAHandAppliedToItsDealEndWhereTheGameEnded) {
  for (int variante : {0, 2}) {
    for (std::uint64_t seme = 1; seme <= 40; ++seme) {
      SCOPED_TRACE(testing::Message() << "variant " << variante << " seed " << seme);
      ImpostazioniSim imp;
      imp.variante = variante;
      imp.cartaio = static_cast<int>(seme % 4) + 1;
      imp.estrazioni = std::make_unique<CasualeSeme>(seme);
      imp.casuale_mazzo = std::make_unique<CasualeSeme>(seme + 1000);
      Simulazione sim(std::move(imp));
      Registrazione r(sim.contesto().s);
      Iscrizione ascolto(sim.contesto().eventi, r);
      sim.gioca_mano();
      const Stato& giocato = sim.contesto().s;
      ASSERT_TRUE(r.data);
      ASSERT_EQ(static_cast<int>(r.mosse.size()), giocato.giocate_per_mano() + 1);

      Stato s = *r.data;
      Eventi nessuno;
      for (const Mossa& m : r.mosse) applica(s, m, nessuno);
      completa_prese(s);
      calcsettanta(s);
      EXPECT_EQ(s.mani, giocato.mani);
      EXPECT_EQ(s.tavolo, giocato.tavolo);
      EXPECT_EQ(s.giocate, giocato.giocate);
      EXPECT_EQ(s.ultimo_presa, giocato.ultimo_presa);
      EXPECT_EQ(s.num_prese, giocato.num_prese);
      EXPECT_EQ(s.carte_prese, giocato.carte_prese);
      EXPECT_EQ(s.num_denari, giocato.num_denari);
      EXPECT_EQ(s.settebello_preso, giocato.settebello_preso);
      EXPECT_EQ(s.scope_coppia, giocato.scope_coppia);
      EXPECT_EQ(s.pos_settanta, giocato.pos_settanta);
      EXPECT_EQ(s.vince_settanta, giocato.vince_settanta);
    }
  }
}

}  // namespace
}  // namespace cartavolo
