// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/sorteggi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/contesto.h"
#include "model/testi.h"
#include "platform/headless/headless.h"
#include "platform/immagini.h"
#include "model/colori.h"
#include "table/layout.h"
#include "table/pressione.h"
#include "table/suono_carta.h"

namespace cartavolo {
namespace {

// Keeps what the draws paint, fill and print, in order.
class SuperficieSorteggio : public SuperficieNulla {
 public:
  struct Voce {
    char tipo;  // 'd' picture, 'r' fill, 's' print
    int immagine;
    Rettangolo r;
    std::string testo;
    int punti;
    Colore c;
  };
  SuperficieSorteggio() : SuperficieNulla(1024, 768) {}
  bool disegna() const override { return true; }
  void dipingi(int immagine, double x, double y, double w, double h) override {
    voci.push_back({'d', immagine, {x, y, w, h}, "", 0, 0});
  }
  void riempi(double x1, double y1, double x2, double y2, Colore c) override {
    voci.push_back({'r', 0, {x1, y1, x2 - x1, y2 - y1}, "", 0, c});
  }
  void stampa(double x, double y, std::string_view t, int punti, Colore c) override {
    voci.push_back({'s', 0, riquadro_testo(x, y, t, punti), std::string(t), punti, c});
  }
  void pulisci() override { voci.push_back({'p', 0, {}, "", 0, 0}); }

  std::vector<Voce> stampe(const std::string& testo) const {
    std::vector<Voce> v;
    for (const Voce& x : voci)
      if (x.tipo == 's' && x.testo == testo) v.push_back(x);
    return v;
  }
  std::vector<Voce> voci;
};

bool si_toccano(const Rettangolo& a, const Rettangolo& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// A draw u that makes the shuffle pick source position k, i.e. card id k.
double pesca(int id) {
  return (id + 0.5) / 41;
}

// The deck `testa` first, then the other ids in ascending order.
std::vector<int> mazzo_con(const std::vector<int>& testa) {
  std::vector<int> m = testa;
  for (int id = 1; id <= NUM_CARTE; ++id)
    if (std::find(testa.begin(), testa.end(), id) == testa.end()) m.push_back(id);
  return m;
}

// A table 1024 x 768 with tall cards (h/2 = 120, beyond the 100 units below
// the centre where a tie's text used to stand).
struct Sorteggio {
  explicit Sorteggio(std::vector<double> estrazioni_mazzo = {})
      : mazzo(estrazioni_mazzo),
        ctx(Piattaforma{superficie, ph.ciclo, ph.suoni, ph.finestra, *ph.casuale, mazzo}),
        s(ctx.s) {
    s.centro_x = 512;
    s.centro_y = 384;
    s.larghezza_carta = 80;
    s.altezza_carta = 240;
    s.velocita = 20;
    s.nomi = {"", "Player", "Matteo", "Maria", "Carlo"};
  }
  void deck(const std::vector<int>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) s.carte_mescolate[i + 1] = ids[i];
  }
  // n presses on the middle of the deck, served by the draw's waits.
  void premi_mazzo(int n) {
    for (int i = 0; i < n; ++i)
      ph.ciclo.eventi.push_back([this] { Form_MouseDown(ctx, s.centro_x, s.centro_y); });
  }

  PiattaformaHeadless ph;
  SuperficieSorteggio superficie;
  CasualeLista mazzo;
  Contesto ctx;
  Stato& s;
  SuonoCarta suono{ph.suoni};
  Iscrizione ascolto{ctx.eventi, suono};
};

struct CasoSeggi {
  int sette, dieci;
  std::array<const char*, 4> nomi;  // seats 1..4 afterwards
};

TEST(SiediCoppie, TheTwoDrawersBecomePartners) {
  const CasoSeggi casi[] = {
      {1, 2, {"Player", "Maria", "Matteo", "Carlo"}},
      {1, 3, {"Player", "Matteo", "Maria", "Carlo"}},
      {1, 4, {"Player", "Matteo", "Carlo", "Maria"}},
      {2, 3, {"Player", "Matteo", "Carlo", "Maria"}},
      {2, 4, {"Player", "Matteo", "Maria", "Carlo"}},
      {3, 4, {"Player", "Maria", "Matteo", "Carlo"}},
  };
  for (const CasoSeggi& c : casi) {
    Stato s;
    s.nomi = {"", "Player", "Matteo", "Maria", "Carlo"};
    const std::string a = s.nomi[c.sette], b = s.nomi[c.dieci];
    s.posto_sette = c.sette;
    s.posto_dieci = c.dieci;
    siedi_coppie(s);
    for (int seggio = 1; seggio <= 4; ++seggio)
      EXPECT_EQ(s.nomi[seggio], c.nomi[seggio - 1]) << c.sette << "-" << c.dieci;
    // The drawers sit opposite each other: at 1 and 3 with the human, else 2 and 4.
    const int primo = c.sette == 1 ? 1 : 2;
    EXPECT_TRUE((s.nomi[primo] == a && s.nomi[primo + 2] == b) ||
                (s.nomi[primo] == b && s.nomi[primo + 2] == a))
        << c.sette << "-" << c.dieci;
  }
}

TEST(SceltaCasuale, SevenToSeatFourAndKingToSeatThreeSeatsThemAtTwoAndFour) {
  Sorteggio t;
  t.deck(mazzo_con({7, 10}));
  t.s.turno = 1;  // left from the last hand
  Scelta_Casuale(t.ctx);
  EXPECT_EQ(t.s.posto_sette, 3);
  EXPECT_EQ(t.s.posto_dieci, 4);
  EXPECT_EQ(t.s.nomi[2], "Maria");  // drew the king at seat 3
  EXPECT_EQ(t.s.nomi[3], "Matteo");
  EXPECT_EQ(t.s.nomi[4], "Carlo");  // drew the 7
  EXPECT_EQ(t.ph.suoni.carte, 2);
  // The two cards face up towards seats 4 and 3.
  EXPECT_EQ(t.s.carta[7].left, layout::carta_sorteggio(t.s, 4).left);
  EXPECT_EQ(t.s.carta[10].top, layout::carta_sorteggio(t.s, 3).top);
  // No name was lit before a card of the pair came out: the first print of
  // every name is in the names' colour.
  std::vector<std::string> visti;
  for (const auto& v : t.superficie.voci) {
    if (v.tipo != 's') continue;
    if (std::find(visti.begin(), visti.end(), v.testo) != visti.end()) continue;
    visti.push_back(v.testo);
    EXPECT_EQ(v.c, colori::nome) << v.testo;
  }
  EXPECT_EQ(t.superficie.stampe("Player").size(), 1u);
}

TEST(SceltaCasuale, SeatsThatDrewOneOfThePairAreSkipped) {
  Sorteggio t;
  // Seat 4 gets the 7; then 3, 2, 1 get nothing of the pair; seat 4 is passed
  // over, so 3 and then 2 draw: the king goes to seat 2.
  t.deck(mazzo_con({7, 21, 22, 23, 24, 10}));
  Scelta_Casuale(t.ctx);
  EXPECT_EQ(t.s.posto_sette, 2);
  EXPECT_EQ(t.s.posto_dieci, 4);
  EXPECT_EQ(t.s.posto_scelto, 6);
  EXPECT_EQ(t.s.carta[24].top, layout::carta_sorteggio(t.s, 3).top);
  EXPECT_EQ(t.s.carta[10].left, layout::carta_sorteggio(t.s, 2).left);
  EXPECT_EQ(t.s.nomi[2], "Matteo");
  EXPECT_EQ(t.s.nomi[4], "Carlo");
}

TEST(SceltaCasuale, KingToTheHumanAndSevenToSeatTwoMakesMatteoThePartner) {
  Sorteggio t;
  t.deck(mazzo_con({21, 22, 7, 10}));  // seats 4, 3, 2, 1
  Scelta_Casuale(t.ctx);
  EXPECT_EQ(t.s.posto_sette, 1);
  EXPECT_EQ(t.s.posto_dieci, 2);
  EXPECT_EQ(t.s.nomi[3], "Matteo");
  EXPECT_EQ(t.s.nomi[2], "Maria");
}

struct CasoMazzo {
  std::vector<int> testa;  // the deck's first ids
  double estrazione;       // the dealer draw
  int pressioni;
  int beep;
  int cartaio, turno;
};

void PrintTo(const CasoMazzo& c, std::ostream* os) {
  *os << "deck starting";
  for (int id : c.testa) *os << " " << id;
  *os << ", dealer draw " << c.estrazione;
}

class Mazzo : public ::testing::TestWithParam<CasoMazzo> {};

TEST_P(Mazzo, HigherCardDealsAndTheDealerIsDrawnWithinTheTeam) {
  const CasoMazzo c = GetParam();
  std::vector<double> u;
  for (int id : mazzo_con(c.testa)) u.push_back(pesca(id));
  u.push_back(c.estrazione);
  Sorteggio t(u);
  t.s.nomi_coppia = {"", "Player-Maria", "Matteo-Carlo"};
  t.premi_mazzo(c.pressioni);
  mazzo(t.ctx);

  EXPECT_TRUE(t.ph.ciclo.eventi.empty());
  EXPECT_EQ(t.mazzo.usati(), u.size());
  EXPECT_EQ(t.s.cartaio, c.cartaio);
  EXPECT_EQ(t.s.turno, c.turno);
  EXPECT_EQ(t.s.fase, Fase::nessuna);
  EXPECT_EQ(t.ph.finestra.beep_suonati, c.beep);
  EXPECT_EQ(t.ph.suoni.carte, c.pressioni);
  EXPECT_TRUE(t.ph.finestra.visibile(Controllo::testo));
  // The last two cards drawn lie at the teams' places.
  EXPECT_EQ(t.s.carta[t.s.carte_mescolate[c.pressioni - 1]].left,
            layout::carta_coppia(t.s, 1).left);
  EXPECT_EQ(t.s.carta[t.s.carte_mescolate[c.pressioni]].left, layout::carta_coppia(t.s, 2).left);

  // Both labels in white at size 11, then the winner's again in yellow.
  const int vince = c.cartaio % 2 == 1 ? 1 : 2;
  for (int squadra = 1; squadra <= 2; ++squadra) {
    const auto stampe = t.superficie.stampe(t.s.nomi_coppia[squadra]);
    ASSERT_EQ(stampe.size(), squadra == vince ? 2u : 1u);
    EXPECT_EQ(stampe[0].c, colori::bianco);
    EXPECT_EQ(stampe[0].punti, 11);
    EXPECT_EQ(stampe[0].r.left, layout::etichetta_coppia(t.s, squadra).x);
    if (squadra == vince) {
      EXPECT_EQ(stampe[1].c, colori::giallo);
    }
  }

  // Every tie is written below the deck and clear of it, even with tall cards.
  const auto ripetere = t.superficie.stampe(testi::RIPETERE);
  ASSERT_EQ(static_cast<int>(ripetere.size()), c.beep);
  for (const auto& r : ripetere) EXPECT_FALSE(si_toccano(r.r, layout::mazzo(t.s)));
  // After every cloth wipe of "Ripetere" the deck is painted again.
  for (std::size_t i = 0; i < t.superficie.voci.size(); ++i) {
    const auto& v = t.superficie.voci[i];
    if (v.tipo != 'r' || v.c != colori::panno || v.r.left != layout::ripetere(t.s).x) continue;
    ASSERT_LT(i + 1, t.superficie.voci.size());
    EXPECT_EQ(t.superficie.voci[i + 1].immagine, IMG_DORSOV);
  }
}

// Ids: coins 1..10, cups 11..20, batons 21..30, swords 31..40.
std::vector<int> venti_pari() {
  std::vector<int> m;
  for (int r = 1; r <= 10; ++r)
    for (int id : {r, r + 10, r + 20, r + 30}) m.push_back(id);
  return m;
}

INSTANTIATE_TEST_SUITE_P(Casi, Mazzo,
                         ::testing::Values(
                             // King against horse: team 1 deals; t = 6 gives seat 1.
                             CasoMazzo{{10, 19}, 0.5, 2, 0, 1, 2},
                             // t = 5: seat 3 deals and seat 4 plays first.
                             CasoMazzo{{10, 19}, 0.45, 2, 0, 3, 4},
                             // 5 of cups and 5 of swords: "Ripetere", then knave against horse.
                             CasoMazzo{{15, 35, 18, 29}, 0.9, 4, 1, 2, 3},
                             // Team 2 deals with seat 4, and 1 plays first.
                             CasoMazzo{{3, 4}, 0.0, 2, 0, 4, 1}));

TEST(Mazzo, TwentyTiesInARowShuffleAgainAndGoOn) {
  std::vector<double> u;
  for (int id : venti_pari()) u.push_back(pesca(id));
  for (int id : mazzo_con({2, 1})) u.push_back(pesca(id));
  u.push_back(0.9);
  Sorteggio t(u);
  t.s.nomi_coppia = {"", "Player-Maria", "Matteo-Carlo"};
  t.premi_mazzo(42);
  mazzo(t.ctx);
  EXPECT_EQ(t.ph.finestra.beep_suonati, 20);
  EXPECT_EQ(t.mazzo.usati(), u.size());
  EXPECT_EQ(t.s.posto_scelto, 2);
  EXPECT_EQ(t.s.cartaio, 1);  // the 2 against the ace of the new deck
}

}  // namespace
}  // namespace cartavolo
