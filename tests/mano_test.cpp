// SPDX-License-Identifier: GPL-3.0-or-later
// Whole hands through the game's own deal and hand loop, checked against what
// the trace of each play says.
#include "game/mano.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "eventi_prova.h"
#include "game/misure.h"
#include "game/simulazione.h"
#include "model/applica.h"
#include "table/ascoltatori_tavolo.h"
#include "table/layout.h"
#include "tests/tavolo_prova.h"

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
class Registro : public Ascoltatore {
 public:
  explicit Registro(const Stato& s) : s_(s) {}
  void su(const FineGiocata& e) override {
    giocate.push_back(e);
    tavolo_vuoto_dopo.push_back(s_.posti_vuoti == POSTI);
    mani_dopo.push_back(s_.mani);
  }
  void su(const RaccoltaFinale& e) override { resto = e; }
  std::vector<FineGiocata> giocate;
  std::vector<bool> tavolo_vuoto_dopo;
  std::vector<Mani> mani_dopo;
  RaccoltaFinale resto;

 private:
  const Stato& s_;
};

struct Variante {
  int tipo_gioco;
  int cartaio;
};

class ManoIntera : public ::testing::TestWithParam<Variante> {
 protected:
  // A table of the variant and dealer under test; its deck is shuffled with
  // its own seed, `seme` times `passo`.
  static std::unique_ptr<Simulazione> tavola(std::uint64_t seme, std::uint64_t passo) {
    const Variante v = GetParam();
    ImpostazioniSim imp;
    imp.variante = v.tipo_gioco;
    imp.cartaio = v.cartaio;
    imp.estrazioni = std::make_unique<CasualeSeme>(seme);
    imp.casuale_mazzo = std::make_unique<CasualeSeme>(seme * passo);
    return std::make_unique<Simulazione>(std::move(imp));
  }
};

// The points recomputed from the trace alone.
PuntiMano punti_da_traccia(const Registro& r, int& prese1, int& scope1, int& scope2) {
  std::set<int> coppia1;
  scope1 = scope2 = 0;
  for (const FineGiocata& e : r.giocate) {
    const bool prima = e.mossa.seggio % 2 == 1;
    if (e.mossa.presa() && prima) {
      coppia1.insert(e.mossa.carta);
      coppia1.insert(e.mossa.prese.begin(), e.mossa.prese.end());
    }
    if (e.scopa) ++(prima ? scope1 : scope2);
  }
  if (r.resto.seggio == 1 || r.resto.seggio == 3)
    coppia1.insert(r.resto.carte.begin(), r.resto.carte.end());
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
    const auto tavolo = tavola(seme, 7919);
    Simulazione& sim = *tavolo;
    Registro r(sim.contesto().s);
    Iscrizione ascolto(sim.contesto().eventi, r);
    const PuntiMano punti = sim.gioca_mano();
    const Stato& s = sim.contesto().s;

    const int giocate = s.giocate_per_mano();
    ASSERT_EQ(static_cast<int>(r.giocate.size()), giocate);
    // Seats in playing order from the seat after the dealer, each card once.
    std::set<int> giocate_carte;
    for (int n = 0; n < giocate; ++n) {
      const Mossa& e = r.giocate[n].mossa;
      EXPECT_EQ(e.seggio, (v.cartaio + n) % 4 + 1);
      EXPECT_TRUE(giocate_carte.insert(e.carta).second);
      const Mani& dopo = r.mani_dopo[n];
      EXPECT_EQ(dopo(e.posto, e.seggio), e.carta + GIOCATA);
      if (n > 0) {
        EXPECT_LT(r.mani_dopo[n - 1](e.posto, e.seggio), GIOCATA);
      }
      EXPECT_EQ(r.giocate[n].scopa, r.tavolo_vuoto_dopo[n] && n + 1 < giocate) << "play " << n + 1;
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

// Follows the table through the plays alone: the classic deal's four cards in
// row 2, each lay adds its card at its place, each capture takes its cards.
// Also keeps team 1's captures, the sweeps and who captured last.
class Tavola : public Ascoltatore {
 public:
  explicit Tavola(const Contesto& ctx) : ctx_(ctx) {}
  void su(const FineGiocata& f) override {
    const Stato& s = ctx_.s;
    const Mossa& e = f.mossa;
    if (giocate++ == 0 && s.tipo_gioco != 2)
      for (int c = 1; c <= 4; ++c) tavolo[s.carte_mescolate[c]] = {2, c};
    if (!e.presa()) {
      tavolo[e.carta] = {e.riga, e.colonna};
    } else {
      for (int id : e.prese)
        EXPECT_EQ(tavolo.erase(id), 1u) << "play " << giocate << " takes " << id;
      ultimo = e.seggio;
      if (e.seggio % 2 == 1) {
        coppia1.insert(e.carta);
        coppia1.insert(e.prese.begin(), e.prese.end());
      }
      if (tavolo.empty() && giocate < s.giocate_per_mano()) ++scope[e.seggio % 2 == 1 ? 0 : 2];
    }
    t_ultima = ctx_.p.ciclo.adesso_ms();
  }
  void su(const RaccoltaFinale&) override { t_raccolta = ctx_.p.ciclo.adesso_ms(); }
  // What the last play left on the table, in reading order.
  std::vector<int> resto() const {
    std::vector<std::pair<std::pair<int, int>, int>> v;
    for (const auto& [id, posto] : tavolo) v.push_back({posto, id});
    std::sort(v.begin(), v.end());
    std::vector<int> ids;
    for (const auto& x : v) ids.push_back(x.second);
    return ids;
  }

  int giocate = 0;
  std::map<int, std::pair<int, int>> tavolo;  // id -> (row, column)
  std::set<int> coppia1;
  int ultimo = 0;
  std::array<int, 3> scope{};
  double t_ultima = -1, t_raccolta = -1;

 private:
  const Contesto& ctx_;
};

// After the last play the cards still on the table go to the team that
// captured last, in reading order, with a pause before and after; the
// collection is no sweep.
TEST_P(ManoIntera, TheRestGoesToTheLastCapturer) {
  int a_coppia1 = 0, a_coppia2 = 0, niente = 0;
  for (std::uint64_t seme = 1; seme <= 120; ++seme) {
    SCOPED_TRACE(seme);
    const auto tavolo = tavola(seme, 104729);
    Simulazione& sim = *tavolo;
    Tavola t(sim.contesto());
    // With the table's painter the capture of the rest is paced as it shows.
    AscoltatoriTavolo pittore(sim.contesto());
    Iscrizione ascolto(sim.contesto().eventi, t);
    sim.gioca_mano();
    const Stato& s = sim.contesto().s;
    const double fine = sim.contesto().p.ciclo.adesso_ms();
    ASSERT_EQ(t.giocate, s.giocate_per_mano());
    ASSERT_NE(t.ultimo, 0);

    const std::vector<int> resto = t.resto();
    std::set<int> attese = t.coppia1;
    if (resto.empty())
      ++niente;
    else if (t.ultimo % 2 == 1)
      ++a_coppia1;
    else
      ++a_coppia2;
    if (t.ultimo % 2 == 1) attese.insert(resto.begin(), resto.end());
    const std::set<int> prese(s.carte_prese.begin() + 1, s.carte_prese.begin() + 1 + s.num_prese);
    EXPECT_EQ(prese, attese);
    ASSERT_EQ(s.num_prese, static_cast<int>(attese.size()));
    if (t.ultimo % 2 == 1 && !resto.empty()) {
      const std::vector<int> coda(s.carte_prese.begin() + 1 + s.num_prese - resto.size(),
                                  s.carte_prese.begin() + 1 + s.num_prese);
      EXPECT_EQ(coda, resto);
    }
    EXPECT_EQ(s.scope_coppia[0], t.scope[0]);
    EXPECT_EQ(s.scope_coppia[2], t.scope[2]);
    EXPECT_EQ(s.turno, t.ultimo);

    // Pause 1; the rest's capture (a pause per card, then four of 2); pause 1.
    const double unita = 6500 / s.velocita;
    const double raccolta = resto.empty() ? 0 : (resto.size() + 8) * unita;
    EXPECT_EQ(t.t_raccolta - t.t_ultima, unita + raccolta);
    EXPECT_EQ(fine - t.t_raccolta, unita);
  }
  // Each way a hand can end came up.
  EXPECT_GT(a_coppia1, 0);
  EXPECT_GT(a_coppia2, 0);
  EXPECT_GT(niente, 0);
}

// What a hand tells, play by play: the turn, a computer's marks of its
// capture, the card played, the capture or the lay, a sweep, the play's end;
// then the collection. The marks are the cards the capture takes.
TEST_P(ManoIntera, EachPlayIsToldInOrder) {
  for (std::uint64_t seme = 1; seme <= 30; ++seme) {
    SCOPED_TRACE(seme);
    const auto tavolo = tavola(seme, 31);
    Simulazione& sim = *tavolo;
    prova::RegistroEventi r;
    Iscrizione ascolto(sim.contesto().eventi, r);
    sim.gioca_mano();

    std::vector<std::string> giocate;  // each play's events, without the deal's
    for (const std::string& e : r.righe)
      if (e.rfind("data ", 0) != 0 && e.rfind("in tavola ", 0) != 0) giocate.push_back(e);
    std::size_t i = 0;
    auto inizia = [&](const char* prefisso) {
      return i < giocate.size() && giocate[i].rfind(prefisso, 0) == 0;
    };
    for (int n = 0; n < sim.contesto().s.giocate_per_mano(); ++n) {
      SCOPED_TRACE(n + 1);
      ASSERT_TRUE(inizia("turno ")) << (i < giocate.size() ? giocate[i] : "(end)");
      const int seggio = giocate[i++][6] - '0';
      std::vector<std::string> segnate;
      while (inizia("segnata ")) segnate.push_back(giocate[i++].substr(10));
      EXPECT_TRUE(segnate.empty() || seggio != 1);
      ASSERT_TRUE(inizia("giocata "));
      ++i;
      ASSERT_TRUE(inizia("prese ") || inizia("posata "));
      if (inizia("prese ") && seggio != 1) {
        std::string attese = "[";
        for (const std::string& c : segnate) attese += (attese.size() > 1 ? "," : "") + c;
        EXPECT_EQ(giocate[i].substr(giocate[i].find('[')), attese + "]");
      } else {
        EXPECT_TRUE(segnate.empty());
      }
      ++i;
      if (inizia("scopa ")) ++i;
      ASSERT_TRUE(inizia("fine ")) << giocate[i];
      ++i;
    }
    ASSERT_TRUE(inizia("raccolta "));
    EXPECT_EQ(i + 1, giocate.size());
  }
}

INSTANTIATE_TEST_SUITE_P(VariantsAndDealers, ManoIntera,
                         ::testing::Values(Variante{0, 1}, Variante{0, 4}, Variante{2, 2},
                                           Variante{2, 3}));

// Keeps the hands as they stand after the first play.
class PrimaGiocata : public Ascoltatore {
 public:
  explicit PrimaGiocata(const Stato& s) : s_(s) {}
  void su(const FineGiocata& e) override {
    if (prima.carta != 0) return;
    prima = e.mossa;
    mani = s_.mani;
  }
  Mossa prima;
  Mani mani;

 private:
  const Stato& s_;
};

// Every hand is sorted by rank, equal ranks in dealt order, before anyone
// plays: the human's 3, 10, ace, 7 (ids 3, 40, 21, 17) become 21, 3, 17, 40.
TEST(Gioco, EveryHandIsSortedBeforeTheFirstPlay) {
  std::vector<int> resto;
  for (int id = 1; id <= 40; ++id)
    if (id != 3 && id != 40 && id != 21 && id != 17) resto.push_back(id);
  std::shuffle(resto.begin(), resto.end(), std::mt19937(5));
  std::array<int, NUM_CARTE + 1> mazzo{};
  // Positions 1..4 go to the table, 5..13 to the first block.
  for (int f = 1, i = 0; f <= 40; ++f)
    mazzo[f] = f >= 5 && f <= 8 ? std::array{3, 40, 21, 17}[f - 5] : resto[i++];

  for (int cartaio : {4, 1}) {
    SCOPED_TRACE(cartaio);
    ImpostazioniSim imp;
    imp.cartaio = cartaio;
    imp.mazzo = mazzo;
    imp.estrazioni = std::make_unique<CasualeSeme>(3);
    Simulazione sim(std::move(imp));
    PrimaGiocata r(sim.contesto().s);
    Iscrizione ascolto(sim.contesto().eventi, r);
    sim.gioca_mano();

    for (int blocco = 0; blocco < 4; ++blocco) {
      const int seggio = (cartaio + blocco) % 4 + 1;
      SCOPED_TRACE(seggio);
      std::vector<int> data(mazzo.begin() + 5 + 9 * blocco, mazzo.begin() + 14 + 9 * blocco);
      std::vector<int> attesa = data;
      std::stable_sort(attesa.begin(), attesa.end(),
                       [](int a, int b) { return valore(a) < valore(b); });
      ASSERT_NE(data, attesa) << "the deal must leave this hand unsorted";
      std::vector<int> vista;
      for (int slot = 1; slot <= 9; ++slot) {
        const int v = r.mani(slot, seggio);
        vista.push_back(v > GIOCATA ? v - GIOCATA : v);
      }
      EXPECT_EQ(vista, attesa);
    }
    if (cartaio == 4) {
      // The human plays first, from slot 1: the ace dealt before any other.
      EXPECT_EQ(r.prima.seggio, 1);
      EXPECT_EQ(r.prima.carta, 21);
      std::vector<int> esempio;
      for (int slot = 1; slot <= 9; ++slot) {
        const int id = r.mani(slot, 1) % GIOCATA;
        if (id == 3 || id == 40 || id == 21 || id == 17) esempio.push_back(id);
      }
      EXPECT_EQ(esempio, (std::vector<int>{21, 3, 17, 40}));
    }
  }
}

// A surface that notes when it is filled and printed on, by the virtual clock.
class SuperficieOrologio : public prova::SuperficieRegistro {
 public:
  explicit SuperficieOrologio(const CicloVirtuale& ciclo) : ciclo_(ciclo) {}
  void riempi(double x1, double y1, double x2, double y2, Colore c) override {
    t_riempimenti.push_back(ciclo_.adesso_ms());
    SuperficieRegistro::riempi(x1, y1, x2, y2, c);
  }
  std::vector<double> t_riempimenti;

 private:
  const CicloVirtuale& ciclo_;
};

// Every seat's input: plays its slots in order and lays the card, except that
// every fourth play of the hand takes the whole table. Notes when it is asked.
// At seat 1 it plays its card itself as it picks it, as the human's gesture does.
class Posatore : public Giocatore {
 public:
  struct Chiamata {
    int seggio;
    double t;
    std::size_t stampe;  // prints made before it
  };
  Posatore(Contesto& ctx, const SuperficieOrologio& sup) : ctx_(ctx), sup_(sup) {}
  Scelta gioca(const Vista& v) override {
    chiamate.push_back({v.seggio, ctx_.p.ciclo.adesso_ms(), sup_.stampe.size()});
    int slot = 1;
    while (slot < v.carte_in_mano && v.giocato(slot)) ++slot;
    Scelta scelta{{v.seggio, slot, v.carta(slot), {}, 0, 0}, {}};
    if (chiamate.size() % 4 == 0)
      for (int r = 1; r <= v.tavolo.righe(); ++r)
        for (int c = 1; c <= COLONNE; ++c)
          if (const int id = v.tavolo(c, r); id != 0) {
            scelta.mossa.prese.aggiungi(id);
            scelta.passi.aggiungi(Passo::segna(id));
          }
    if (v.seggio == 1) gioca_carta(ctx_.s, 1, slot, ctx_.eventi);
    return scelta;
  }
  std::vector<Chiamata> chiamate;

 private:
  Contesto& ctx_;
  const SuperficieOrologio& sup_;
};

class Tempi : public Ascoltatore {
 public:
  explicit Tempi(const CicloVirtuale& ciclo) : ciclo_(ciclo) {}
  void su(const FineGiocata& e) override {
    dopo.push_back({ciclo_.adesso_ms(), e.mossa.prese.size()});
  }
  std::vector<std::pair<double, int>> dopo;  // time after the move, cards taken

 private:
  const CicloVirtuale& ciclo_;
};

// The hand's pacing on the virtual clock, at speed 30 where a pause of 2 units
// (433 ms) is not two of 1 (216 ms): pause 1, the hand strip, pause 4; for a
// computer seat 1 once its card shows; 2 before each move and 2 between turns,
// none between seat 4 and the human; pause 1, the (empty) collection, pause 1.
// Before every turn the names are printed with the seat to play in white.
TEST(Gioco, PausesBetweenTurnsAndAtBothEnds) {
  for (int turno : {2, 5}) {
    SCOPED_TRACE(turno);
    PiattaformaHeadless ph(9);
    SuperficieOrologio sup(ph.ciclo);
    Contesto ctx(Piattaforma{sup, ph.ciclo, ph.suoni, ph.finestra, *ph.casuale, *ph.casuale_mazzo});
    Stato& s = ctx.s;
    s.velocita = 30;
    s.scala_carte = 1;
    s.carte_in_mano = 9;
    s.nomi = {"", "Player", "Matteo", "Maria", "Carlo"};
    rapporti_finestra(ctx);
    misure_mano(ctx);
    misure_partita(ctx);
    for (int seggio = 1; seggio <= 4; ++seggio)
      for (int slot = 1; slot <= 9; ++slot)
        s.mani(slot, seggio) = static_cast<std::uint8_t>((seggio - 1) * 9 + slot);
    s.posti_vuoti = POSTI;
    s.turno = turno;
    Posatore posatore(ctx, sup);
    for (int seggio = 1; seggio <= 4; ++seggio) ctx.giocatori[seggio] = &posatore;
    AscoltatoriTavolo tavolo(ctx);
    Tempi tempi(ph.ciclo);
    Iscrizione ascolto(ctx.eventi, tempi);

    Gioco(ctx);

    auto ms = [&](double t) { return static_cast<double>(static_cast<int>(t * 6500 / 30)); };
    const double w = s.larghezza_carta, h = s.altezza_carta, n = 9;
    const double H = 2 * s.centro_y;
    // The strip is redrawn after the first pause.
    std::size_t striscia = 0;
    while (striscia < sup.riempimenti.size() &&
           !(sup.riempimenti[striscia].x1 == s.centro_x - n / 2 * w / 2 &&
             sup.riempimenti[striscia].y1 == H - h - 10))
      ++striscia;
    ASSERT_LT(striscia, sup.riempimenti.size());
    EXPECT_EQ(sup.t_riempimenti[striscia], ms(1));

    const auto& c = posatore.chiamate;
    ASSERT_EQ(c.size(), 36u);
    ASSERT_EQ(tempi.dopo.size(), 36u);
    EXPECT_EQ(c[0].t, ms(1) + ms(4));
    for (std::size_t k = 0; k < 36; ++k) {
      SCOPED_TRACE(testing::Message() << "play " << k + 1);
      EXPECT_EQ(c[k].seggio, (turno + static_cast<int>(k) - 1) % 4 + 1);
      // A lay: a computer's card shows for 1, pause 2 before the move, pause 1 in it.
      if (tempi.dopo[k].second == 0) {
        EXPECT_EQ(tempi.dopo[k].first - c[k].t, (c[k].seggio == 1 ? 0 : ms(1)) + ms(2) + ms(1));
      }
      if (k + 1 < 36) {
        EXPECT_EQ(c[k + 1].t - tempi.dopo[k].first, c[k].seggio == 4 ? 0 : ms(2));
      }

      // The names printed for this turn: the seat to play in white.
      const std::size_t da = k == 0 ? 0 : c[k - 1].stampe;
      int bianche = 0;
      ASSERT_GT(c[k].stampe, da);
      for (std::size_t i = da; i < c[k].stampe; ++i) {
        const auto& st = sup.stampe[i];
        const int seggio = st.y == H - h - 30 ? 1 : st.y == h + 20 ? 3 : st.x == h + 30 ? 4 : 2;
        EXPECT_EQ(st.c, seggio == c[k].seggio ? 0xFFFFFFu : 0xFF0F00u) << st.testo;
        bianche += seggio == c[k].seggio;
      }
      EXPECT_GT(bianche, 0);
    }
    // The 36th play took the table: the collection has nothing to move.
    ASSERT_EQ(tempi.dopo.back().second, 3);
    EXPECT_EQ(ph.ciclo.adesso_ms() - tempi.dopo.back().first, ms(1) + ms(1));
  }
}

}  // namespace
}  // namespace cartavolo
