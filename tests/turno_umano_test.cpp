// SPDX-License-Identifier: GPL-3.0-or-later
// The human's turn on the headless table: which press picks which card, the
// guards that make presses at the wrong moment harmless, and the capture check.
#include "table/turno_umano.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/colori.h"
#include "table/disegno.h"
#include "table/fuoco_tastiera.h"
#include "table/pressione.h"
#include "tavolo_prova.h"

namespace cartavolo {
namespace {

using namespace prova;

// The middle of the visible part of half-card column k (1..n+1) of the hand strip.
layout::Punto colonna(const Stato& s, int k) {
  const Rettangolo r = layout::striscia_mano(s);
  return {r.left + (k - 0.5) * s.larghezza_carta / 2, r.top + s.altezza_carta / 2};
}

layout::Punto centro_carta(const Stato& s, int id) {
  return {s.carta[id].left + s.larghezza_carta / 2, s.carta[id].top + s.altezza_carta / 2};
}

void premi(Banco& b, layout::Punto p) {
  Form_MouseDown(b.ctx, p.x, p.y);
}

// Queues presses on table cards, for the next wait to serve. The ids are
// copied: an initializer_list's cards end with the call that passed them.
void premi_poi(Banco& b, std::initializer_list<int> lista) {
  b.ph.ciclo.eventi.push_back([&b, ids = std::vector<int>(lista)] {
    for (int id : ids) premi(b, centro_carta(b.s, id));
  });
}

TEST(PressioneMano, HalfCardColumnsFollowThePlayedSlots) {
  struct Caso {
    int colonna;
    int carta;  // 0: the press is ignored
  };
  // Slots 3 and 4 played: column 3 shows the right half of card 2, column 4
  // bare cloth, column 5 card 5; column 10 is the last card's right half.
  const std::vector<int> mano = {D(1), D(2), G(D(3)), G(D(4)), D(5), D(6), D(7), D(8), D(9)};
  for (const Caso& c : {Caso{1, D(1)}, Caso{2, D(2)}, Caso{3, D(2)}, Caso{4, 0}, Caso{5, D(5)},
                        Caso{9, D(9)}, Caso{10, D(9)}}) {
    SCOPED_TRACE(c.colonna);
    Banco b(1);
    b.mano(1, mano);
    premi(in_attesa_di_carta(b), colonna(b.s, c.colonna));
    EXPECT_EQ(b.s.carta_giocata, c.carta);
    if (c.carta == 0) continue;
    EXPECT_TRUE(b.s.blocco_scelta);
    EXPECT_EQ(b.ph.suoni.carte, 1);
    EXPECT_EQ(b.s.mani(b.s.posto_scelto, 1), c.carta + GIOCATA);
    // The card stands at the played-card spot.
    const Rettangolo spot = layout::carta_giocata(b.s);
    EXPECT_EQ(b.s.carta[c.carta].left, spot.left);
    EXPECT_EQ(b.s.carta[c.carta].top, spot.top);
  }
}

TEST(PressioneMano, ColumnsWithoutAnUnplayedCardAreCloth) {
  // Slot 1 played: its column maps to no slot at all; the last card played:
  // its right half is cloth too.
  Banco b(1);
  b.mano(1, {G(D(1)), D(2), D(3), D(4), D(5), D(6), D(7), D(8), G(D(9))});
  in_attesa_di_carta(b);
  for (int k : {1, 10}) premi(b, colonna(b.s, k));
  const Rettangolo r = layout::striscia_mano(b.s);
  premi(b, {r.left + 5, r.top - 1});
  premi(b, {r.left - 1, r.top + 5});
  EXPECT_EQ(b.s.carta_giocata, 0);
  EXPECT_EQ(b.ph.suoni.carte, 0);
}

TEST(PressioneMano, PressesAtTheWrongMomentDoNothing) {
  struct Caso {
    Fase fase;
    int turno;
    bool blocco;
  };
  for (const Caso& c : {Caso{Fase::nessuna, 1, false}, Caso{Fase::gioco1, 2, false},
                        Caso{Fase::gioco1, 1, true}, Caso{Fase::verifica, 1, false},
                        Caso{Fase::mazzo, 1, false}}) {
    SCOPED_TRACE(static_cast<int>(c.fase));
    Banco b(c.turno);
    b.mano(1, {D(1), D(2), D(3), D(4), D(5), D(6), D(7), D(8), D(9)}).tavolo({C(4), B(6)});
    b.s.fase = c.fase;
    b.s.blocco_scelta = c.blocco;
    for (int k = 1; k <= 10; ++k) premi(b, colonna(b.s, k));
    if (c.fase != Fase::verifica || c.turno != 1) premi(b, centro_carta(b.s, C(4)));
    EXPECT_EQ(b.s.carta_giocata, 0);
    EXPECT_EQ(b.s.mani(1, 1), D(1));
    if (c.fase != Fase::verifica) {
      EXPECT_TRUE(segnate(b).empty());
    }
  }
}

TEST(PressioneTavolo, EachPressTogglesTheMarkAndItsFrame) {
  Banco b(1);
  b.tavolo({C(4), B(6)});
  b.s.fase = Fase::verifica;
  premi(b, centro_carta(b.s, B(6)));
  EXPECT_EQ(segnate(b), std::set<int>{B(6)});
  ASSERT_EQ(b.superficie.contorni.size(), 1u);
  const auto& cornice = b.superficie.contorni[0];
  const Elemento& e = b.s.carta[B(6)];
  EXPECT_EQ(cornice.c, colori::segno_presa);
  EXPECT_DOUBLE_EQ(cornice.x1, e.left + 2);
  EXPECT_DOUBLE_EQ(cornice.y1, e.top + 2);
  EXPECT_DOUBLE_EQ(cornice.x2, e.left + 80 - 2);
  EXPECT_DOUBLE_EQ(cornice.y2, e.top + 140 - 2);
  // Pressed again: unmarked, and the card painted over its frame.
  b.superficie.dimentica();
  premi(b, centro_carta(b.s, B(6)));
  EXPECT_TRUE(segnate(b).empty());
  ASSERT_EQ(b.superficie.pitture.size(), 1u);
  EXPECT_EQ(b.superficie.pitture[0].immagine, B(6));
  EXPECT_DOUBLE_EQ(b.superficie.pitture[0].x, e.left);
  EXPECT_DOUBLE_EQ(b.superficie.pitture[0].y, e.top);
  // The gap beside a card and an empty place mark nothing.
  premi(b, {e.left + 80 + 2, e.top + 10});
  const Rettangolo vuoto = layout::posto_griglia(b.s, 4, 3);
  premi(b, {vuoto.left + 10, vuoto.top + 10});
  EXPECT_TRUE(segnate(b).empty());
  EXPECT_EQ(b.s.segni, 2);
}

// The human has picked `carta` from slot 1; the check runs on the queued
// presses and returns the move.
Mossa verifica(Banco& b, int carta) {
  b.mano(1, {carta});
  b.s.carte_in_mano = 1;
  b.s.posto_scelto = 1;
  b.s.carta_giocata = carta;
  b.s.mani(1, 1) += GIOCATA;
  const Mossa m = Verifica(b.ctx);
  EXPECT_EQ(m.seggio, 1);
  EXPECT_EQ(m.posto, 1);
  EXPECT_EQ(m.carta, carta);
  return m;
}

std::vector<int> prese(const Mossa& m) {
  return {m.prese.begin(), m.prese.end()};
}

TEST(Verifica, AcceptsTheFirstLegalSetOfMarks) {
  struct Caso {
    const char* nome;
    int carta;
    std::vector<int> tavolo;
    std::vector<std::vector<int>> lotti;  // presses served by one wait each
    std::vector<int> presa;
    // What each press that counted made of the marks: incomplete, accepted,
    // refused (it must lose a mark).
    std::string esiti;
  };
  const std::vector<Caso> casi = {
      // An equal rank on the table forbids the sum: 3 + 4 waits, the 7 alone goes.
      {"uguale", D(7), {C(7), B(3), S(4)}, {{B(3)}, {S(4)}, {B(3), S(4), C(7)}}, {C(7)}, "rrria"},
      // Two cards of the played rank: either alone goes, the first one marked;
      // a press served with it comes too late to change the set.
      {"due uguali", D(5), {C(5), S(5), B(1)}, {{B(1)}, {B(1), S(5), C(5)}}, {S(5)}, "ria"},
      // A sum marked in any order is taken at its last card, listed in reading order.
      {"somma", S(6), {D(1), C(2), B(3), S(8)}, {{B(3)}, {D(1)}, {C(2)}}, {D(1), C(2), B(3)},
       "iia"},
      // An unmark and a mark served together: the move is the cards marked then.
      {"un lotto", D(5), {C(2), B(3), S(1), S(4)}, {{C(2)}, {C(2), S(1), S(4)}}, {S(1), S(4)},
       "iiia"},
      // Past the played rank the marks are refused until one goes.
      {"troppo", D(4), {C(3), B(2), S(2)}, {{C(3)}, {B(2)}, {C(3), S(2)}}, {B(2), S(2)}, "iria"},
  };
  struct Esiti : Ascoltatore {
    void su(const SegnoUmano& e) override { t += "iar"[static_cast<int>(e.esito)]; }
    std::string t;
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Banco b(1);
    Esiti esiti;
    Iscrizione iscrizione(b.ctx.eventi, esiti);
    for (std::size_t i = 0; i < c.tavolo.size(); ++i)
      b.metti(static_cast<int>(i) % 4 + 1, static_cast<int>(i) / 4 + 1, c.tavolo[i]);
    for (const auto& lotto : c.lotti) {
      b.ph.ciclo.eventi.push_back([&b, lotto] {
        // Until the set is legal, the marks can always be changed.
        EXPECT_EQ(b.s.fase, Fase::verifica);
        EXPECT_FALSE(b.s.blocco_scelta);
        for (int id : lotto) premi(b, centro_carta(b.s, id));
      });
    }
    EXPECT_EQ(prese(verifica(b, c.carta)), c.presa);
    EXPECT_EQ(esiti.t, c.esiti);
    EXPECT_TRUE(b.ph.ciclo.eventi.empty());
    EXPECT_EQ(segnate(b), std::set<int>(c.presa.begin(), c.presa.end()));
    EXPECT_TRUE(b.s.blocco_scelta);
  }
}

// A table grown past its twelve places: a capture marked in its fourth row
// is accepted like any other, listed in reading order.
TEST(Verifica, MarksInAGrownTablesFourthRowAreTaken) {
  Banco b(1);
  b.tavolo({D(8), C(8), B(8), S(8), D(9), C(9), B(9), S(9), D(10), C(10), B(4), S(10)});
  b.metti(1, 4, C(3));
  ASSERT_GT(b.s.tavolo.righe(), RIGHE);
  // Pressed where each card shows: a grown table's rows overlap.
  b.ph.ciclo.eventi.push_back([&b] {
    for (int id : {C(3), B(4)}) {
      const layout::Punto p = FuocoTastiera::punto_tavolo(b.s, id);
      premi(b, p);
    }
  });
  EXPECT_EQ(prese(verifica(b, D(7))), (std::vector<int>{B(4), C(3)}));
  EXPECT_EQ(segnate(b), (std::set<int>{B(4), C(3)}));
}

TEST(Verifica, ACardThatTakesNothingIsLaidAndPressesWaitForTheNextTurn) {
  Banco b(1);
  b.tavolo({C(9), B(8)});
  // Presses arrive during the closing pause.
  b.ph.ciclo.ad_ogni_pompa = [&b] { premi(b, centro_carta(b.s, C(9))); };
  EXPECT_TRUE(verifica(b, D(3)).prese.empty());
  EXPECT_TRUE(segnate(b).empty());
  EXPECT_EQ(b.ph.ciclo.adesso_ms(), 650);  // the 2-unit pause at speed 20
}

TEST(Gioco1, APressOnACardThenOnWhatItTakes) {
  Banco b(1);
  b.mano(1, {D(2), C(5), B(7), S(10), D(1), D(3), D(4), D(6), D(8)});
  b.tavolo({C(3), S(4), B(1)});
  // Presses before the human's turn are served by the wait for a card, in phase "gioco1".
  b.ph.ciclo.eventi.push_back([&b] {
    EXPECT_EQ(b.s.fase, Fase::gioco1);
    premi(b, centro_carta(b.s, C(3)));  // the table: nothing yet
    premi(b, colonna(b.s, 3));          // the 7 of batons
  });
  premi_poi(b, {C(3), S(4)});
  const Mossa m = gioco1(b.ctx);
  EXPECT_EQ(m, (Mossa{1, 3, B(7), {C(3), S(4)}, 0, 0}));
}

TEST(PressioneMazzo, ADrawNeedsThePhaseTheDeckAndADeckPosition) {
  Banco b(2);
  for (int i = 1; i <= NUM_CARTE; ++i) b.s.carte_mescolate[i] = NUM_CARTE + 1 - i;
  const Rettangolo m = layout::mazzo(b.s);
  const layout::Punto dentro{m.left + 5, m.top + 5};
  premi(b, dentro);  // not in phase "mazzo"
  EXPECT_EQ(b.s.carta_giocata, 0);
  b.s.fase = Fase::mazzo;
  premi(b, {m.left, m.top + 5});  // on the edge: not strictly inside
  for (int posto : {0, NUM_CARTE + 1}) {
    b.s.posto_scelto = posto;
    premi(b, dentro);
  }
  EXPECT_EQ(b.s.carta_giocata, 0);
  b.s.posto_scelto = 3;
  premi(b, dentro);
  EXPECT_EQ(b.s.carta_giocata, 38);
}

}  // namespace
}  // namespace cartavolo
