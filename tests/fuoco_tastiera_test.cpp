// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's focus on the headless table: which card it rests on as the
// hand shrinks, keys becoming presses that meet the press handler's guards,
// captures marked with Space in any order, and the frame that shows the focus.
#include "table/fuoco_tastiera.h"
#include "table/pressione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/nomi_carte.h"
#include "model/colori.h"
#include "table/disegno.h"
#include "table/turno_umano.h"
#include "tavolo_prova.h"

namespace cartavolo {
namespace {

using namespace prova;

TEST(NomiCarte, EveryCardHasItsItalianName) {
  EXPECT_EQ(nome_carta(D(7)), "Sette di Denari");
  EXPECT_EQ(nome_carta(S(10)), "Re di Spade");
  EXPECT_EQ(nome_carta(C(9)), "Cavallo di Coppe");
  EXPECT_EQ(nome_carta(B(1)), "Asso di Bastoni");
  EXPECT_EQ(nome_carta(B(8)), "Fante di Bastoni");
  std::set<std::string> tutti;
  for (int id = 1; id <= NUM_CARTE; ++id) tutti.insert(nome_carta(id));
  EXPECT_EQ(tutti.size(), 40u);
  for (int id : {0, 41, G(7)}) EXPECT_EQ(nome_carta(id), "");
}

TEST(FuocoMano, MovesOverUnplayedSlotsOnly) {
  Banco b(1);
  b.mano(1, {D(1), G(D(2)), G(D(3)), D(4), D(5), G(D(6)), D(7), D(8), G(D(9))});
  in_attesa_di_carta(b);
  FuocoTastiera f;
  EXPECT_EQ(f.slot(b.s), 1);
  struct Passo {
    Tasto t;
    int cifra, slot;
  };
  // Right skips 2 and 3; Right at the last unplayed card (8) stays; digits
  // count the cards still in hand, so 3 is slot 5 and 6 (one too many) is ignored.
  for (const Passo& p :
       {Passo{Tasto::destra, 0, 4}, Passo{Tasto::destra, 0, 5}, Passo{Tasto::destra, 0, 7},
        Passo{Tasto::destra, 0, 8}, Passo{Tasto::destra, 0, 8}, Passo{Tasto::cifra, 3, 5},
        Passo{Tasto::cifra, 6, 5}, Passo{Tasto::sinistra, 0, 4}, Passo{Tasto::sinistra, 0, 1},
        Passo{Tasto::sinistra, 0, 1}, Passo{Tasto::cifra, 5, 8}}) {
    EXPECT_TRUE(f.tasto(b.ctx, p.t, p.cifra));
    EXPECT_EQ(f.slot(b.s), p.slot);
  }
  EXPECT_EQ(f.carta_a_fuoco(b.s), D(8));
  EXPECT_EQ(b.s.carta_giocata, 0);  // moving the focus plays nothing
}

TEST(FuocoMano, FollowsTheHandAsItShrinks) {
  Banco b(1, 10);
  b.mano(1, {D(1), D(2), D(3), D(4), D(5), D(6), D(7), D(8), D(9), D(10)});
  FuocoTastiera f;
  in_attesa_di_carta(b);
  f.tasto(b.ctx, Tasto::cifra, 0);  // 0 is the tenth card
  EXPECT_EQ(f.slot(b.s), 10);
  // Each Enter plays the focused card; the focus then rests on its left neighbour,
  // the last card left, and once the right end is bare the hand is played leftwards.
  for (int atteso = 10; atteso >= 1; --atteso) {
    in_attesa_di_carta(b).s.carta_giocata = 0;
    EXPECT_EQ(f.carta_a_fuoco(b.s), D(atteso));
    f.tasto(b.ctx, Tasto::invio);
    EXPECT_EQ(b.s.carta_giocata, D(atteso));
    EXPECT_EQ(b.s.posto_scelto, atteso);
  }
  EXPECT_EQ(f.slot(b.s), 0);
  // In the middle of the hand the focus moves on to the card on the right.
  Banco c(1);
  c.mano(1, {D(1), D(2), D(3), D(4), D(5), D(6), D(7), D(8), D(9)});
  FuocoTastiera g;
  g.tasto(in_attesa_di_carta(c).ctx, Tasto::cifra, 4);
  g.tasto(c.ctx, Tasto::spazio);
  EXPECT_EQ(c.s.carta_giocata, D(4));
  EXPECT_EQ(g.slot(c.s), 5);
  g.ricomincia();
  EXPECT_EQ(g.slot(c.s), 1);
}

// Every unplayed slot of a hand with gaps: the key presses the card it shows.
TEST(FuocoMano, EnterPlaysTheFocusedCardWhereverTheGapsAre) {
  const std::vector<int> mano = {D(1), G(D(2)), D(3), G(D(4)), G(D(5)), D(6), D(7), D(8), D(9)};
  for (int k : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(k);
    Banco b(1);
    b.mano(1, mano);
    FuocoTastiera f;
    f.tasto(in_attesa_di_carta(b).ctx, Tasto::cifra, k);
    const int attesa = f.carta_a_fuoco(b.s);
    f.tasto(b.ctx, k % 2 ? Tasto::invio : Tasto::spazio);
    EXPECT_EQ(b.s.carta_giocata, attesa);
    EXPECT_EQ(b.ph.suoni.carte, 1);
  }
}

TEST(FuocoMano, KeysOutOfTurnOrOutOfPhaseDoNothing) {
  struct Caso {
    Fase fase;
    int turno;
    bool blocco;
  };
  // The deal and the computer turns (no phase, or the last "verifica"),
  // another seat's turn, a card already picked.
  for (const Caso& c : {Caso{Fase::nessuna, 1, false}, Caso{Fase::nessuna, 3, true},
                        Caso{Fase::verifica, 2, true}, Caso{Fase::gioco1, 2, false},
                        Caso{Fase::gioco1, 1, true}, Caso{Fase::verifica, 1, true}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.fase)) + " " + std::to_string(c.turno));
    Banco b(c.turno);
    b.superficie.dimentica();
    b.mano(1, {D(1), D(2), D(3), D(4), D(5), D(6), D(7), D(8), D(9)}).tavolo({C(4), B(6)});
    b.s.fase = c.fase;
    b.s.blocco_scelta = c.blocco;
    FuocoTastiera f;
    for (Tasto t : {Tasto::destra, Tasto::sinistra, Tasto::cifra, Tasto::invio, Tasto::tab,
                    Tasto::spazio, Tasto::tab_indietro, Tasto::spazio, Tasto::invio})
      f.tasto(b.ctx, t, 3);
    EXPECT_EQ(b.s.carta_giocata, 0);
    EXPECT_EQ(b.s.mani(1, 1), D(1));
    EXPECT_TRUE(segnate(b).empty());
    EXPECT_EQ(b.ph.suoni.carte, 0);
    EXPECT_TRUE(b.superficie.contorni.empty());  // no frame either
  }
}

// Keys and presses meet the one guard: in every phase, at every seat's turn,
// locked or not, the key that plays or marks acts exactly when a press on the
// same card does.
TEST(FuocoMano, KeysAndPressesActAtTheSameMoments) {
  for (Fase fase : {Fase::nessuna, Fase::gioco1, Fase::verifica, Fase::mazzo})
    for (int turno : {1, 2})
      for (bool blocco : {false, true}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(fase) << " turn " << turno
                                        << " locked " << blocco);
        auto prepara = [&](Banco& b) {
          b.mano(1, {D(1), D(2), D(3)}).tavolo({C(4), B(6)});
          b.s.carte_in_mano = 3;
          b.s.fase = fase;
          b.s.blocco_scelta = blocco;
          for (int i = 1; i <= NUM_CARTE; ++i) b.s.carte_mescolate[i] = i;
          b.s.posto_scelto = fase == Fase::mazzo ? 7 : 0;
        };
        auto cosa = [](const Banco& b) {
          return std::make_tuple(b.s.carta_giocata, b.s.mani(1, 1), b.s.segni);
        };
        Banco a(turno), t(turno), fermo(turno);
        prepara(a);
        prepara(t);
        prepara(fermo);
        // A press where the keys would press: the first hand card, the first
        // table card while a capture is owed, the deck.
        const layout::Punto p = fase == Fase::verifica ? FuocoTastiera::punto_tavolo(a.s, C(4))
                                : fase == Fase::mazzo  ? layout::Punto{a.s.centro_x, a.s.centro_y}
                                                       : FuocoTastiera::punto_mano(a.s, 1);
        Form_MouseDown(a.ctx, p.x, p.y);
        FuocoTastiera f;
        if (fase == Fase::verifica) f.tasto(t.ctx, Tasto::tab);
        f.tasto(t.ctx, Tasto::spazio);
        EXPECT_EQ(cosa(a), cosa(t));
        const bool agisce = cosa(a) != cosa(fermo);
        EXPECT_EQ(agisce, puo_agire(fermo.s, fase));
      }
}

TEST(FuocoMano, TabIsTheWindowsWhileNoCaptureIsOwed) {
  Banco b(1);
  b.mano(1, {D(1), D(2)}).tavolo({C(4)});
  FuocoTastiera f;
  EXPECT_FALSE(f.tasto(in_attesa_di_carta(b).ctx, Tasto::tab));
  b.s.fase = Fase::verifica;
  EXPECT_TRUE(f.tasto(b.ctx, Tasto::tab));
  EXPECT_EQ(f.carta_a_fuoco(b.s), C(4));
}

// Tab until the focus is on table card `id`: no more presses than there are
// cards on the table, so that a focus that never gets there fails the test
// instead of running for ever.
void tab_fino_a(Banco& b, FuocoTastiera& f, int id) {
  for (int tab = 0; tab <= NUM_CARTE && f.carta_a_fuoco(b.s) != id; ++tab)
    f.tasto(b.ctx, Tasto::tab);
  ASSERT_EQ(f.carta_a_fuoco(b.s), id) << "Tab never reaches the card";
}

// The capture check served by key events: Tab to each card of the sum in the
// given order and Space on it, one key per wait.
TEST(FuocoTavolo, ASumMarkedWithSpaceInAnyOrderIsTaken) {
  const std::vector<int> tavolo = {D(1), S(9), C(2), B(3), S(8)};  // reading order
  std::vector<int> somma = {D(1), C(2), B(3)};
  std::sort(somma.begin(), somma.end());
  do {
    SCOPED_TRACE(nome_carta(somma[0]) + ", " + nome_carta(somma[1]));
    Banco b(1);
    b.tavolo({D(1), S(9), C(2), B(3), S(8)});
    FuocoTastiera f;
    for (int id : somma)
      b.ph.ciclo.eventi.push_back([&b, &f, id] {
        EXPECT_FALSE(b.s.blocco_scelta);
        tab_fino_a(b, f, id);
        f.tasto(b.ctx, Tasto::spazio);
      });
    b.mano(1, {G(S(6))});
    b.s.carte_in_mano = 1;
    b.s.posto_scelto = 1;
    b.s.carta_giocata = S(6);
    const Mossa m = Verifica(b.ctx);
    EXPECT_TRUE(b.ph.ciclo.eventi.empty());
    EXPECT_EQ(std::vector<int>(m.prese.begin(), m.prese.end()),
              (std::vector<int>{D(1), C(2), B(3)}));
    EXPECT_TRUE(b.s.blocco_scelta);
  } while (std::next_permutation(somma.begin(), somma.end()));
}

TEST(FuocoTavolo, TabWrapsBothWaysAndSpaceTogglesTheMark) {
  Banco b(1);
  // An empty place between two cards of a column: the upper card shows whole.
  b.tavolo({Posto{1, 1, C(4)}, Posto{2, 1, B(6)}, Posto{1, 3, S(2)}});
  b.s.fase = Fase::verifica;
  FuocoTastiera f;
  f.tasto(b.ctx, Tasto::tab_indietro);
  EXPECT_EQ(f.carta_a_fuoco(b.s), S(2));
  f.tasto(b.ctx, Tasto::tab);
  EXPECT_EQ(f.carta_a_fuoco(b.s), C(4));
  f.tasto(b.ctx, Tasto::tab_indietro);
  EXPECT_EQ(f.carta_a_fuoco(b.s), S(2));
  f.tasto(b.ctx, Tasto::spazio);
  EXPECT_EQ(segnate(b), std::set<int>{S(2)});
  f.tasto(b.ctx, Tasto::spazio);
  EXPECT_TRUE(segnate(b).empty());
  f.tasto(b.ctx, Tasto::tab);
  f.tasto(b.ctx, Tasto::spazio);
  EXPECT_EQ(segnate(b), std::set<int>{C(4)});
  EXPECT_EQ(b.s.segni, 3);
}

// A table grown past its twelve places overlaps its rows: Space marks the
// card whose visible top the focus shows, not the one lying over it.
TEST(FuocoTavolo, OnAGrownTableSpaceMarksTheFocusedCard) {
  Banco b(1);
  for (int i = 0; i < 12; ++i) b.metti(i % 4 + 1, i / 4 + 1, i + 1);
  b.metti(1, 4, 21);
  for (int i = 0; i < 12; ++i) b.metti(i % 4 + 1, i / 4 + 1, i + 1);  // laid out again
  b.s.fase = Fase::verifica;
  FuocoTastiera f;
  for (int id : {1, 5, 9, 21}) {
    SCOPED_TRACE(id);
    tab_fino_a(b, f, id);
    f.tasto(b.ctx, Tasto::spazio);
    EXPECT_TRUE(selezionata(b.ctx, id));
  }
  EXPECT_EQ(segnate(b), (std::set<int>{1, 5, 9, 21}));
}

TEST(FuocoMostra, TheFrameComesByItselfOnlyOnceTheKeysHavePlayed) {
  Banco b(1);
  b.mano(1, {D(1), D(2), D(3)}).tavolo({Posto{3, 1, C(4)}, Posto{1, 2, B(2)}});
  b.s.carte_in_mano = 3;
  FuocoTastiera f;
  f.mostra(in_attesa_di_carta(b).ctx);
  EXPECT_TRUE(b.superficie.contorni.empty());  // the mouse alone: no frame
  f.tasto(b.ctx, Tasto::destra);
  f.tasto(b.ctx, Tasto::invio);  // D(2) played: the strip painted again, frame gone
  EXPECT_EQ(b.s.carta_giocata, D(2));
  // The check begins: the frame goes to the table's first card, once.
  b.s.fase = Fase::verifica;
  b.s.blocco_scelta = false;
  int cambi = 0;
  f.al_cambio = [&cambi] { ++cambi; };
  b.superficie.dimentica();
  f.mostra(b.ctx);
  f.mostra(b.ctx);
  EXPECT_EQ(f.carta_a_fuoco(b.s), C(4));
  EXPECT_EQ(cambi, 1);
  EXPECT_EQ(b.superficie.contorni.size(), 3u);
  // The next turn: back on the hand, the card right of the one played.
  b.s.fase = Fase::gioco1;
  f.cancella_cornice(b.ctx);
  f.mostra(b.ctx);
  EXPECT_EQ(f.carta_a_fuoco(b.s), D(3));
}

TEST(FuocoMazzo, SpaceDrawsFromTheDeck) {
  Banco b(2);
  for (int i = 1; i <= NUM_CARTE; ++i) b.s.carte_mescolate[i] = NUM_CARTE + 1 - i;
  b.s.fase = Fase::mazzo;
  b.s.posto_scelto = 2;
  FuocoTastiera f;
  f.tasto(b.ctx, Tasto::spazio);
  EXPECT_EQ(b.s.carta_giocata, 39);
}

// The frame: blue, three units wide and inside the red mark; gone when the
// focus moves on, by painting the card again with its mark.
TEST(CorniceFuoco, UnlikeTheMarkAndErasedByRepaintingTheCard) {
  Banco b(1);
  b.tavolo({C(4), B(6)});
  b.s.fase = Fase::verifica;
  FuocoTastiera f;
  f.tasto(b.ctx, Tasto::tab);
  f.tasto(b.ctx, Tasto::spazio);  // C(4) marked and framed
  const Elemento& e = b.s.carta[C(4)];
  std::vector<SuperficieRegistro::Riempimento> blu, rossi;
  for (const auto& c : b.superficie.contorni)
    (c.c == colori::fuoco_tastiera ? blu : rossi).push_back(c);
  ASSERT_FALSE(rossi.empty());
  EXPECT_EQ(rossi.back().c, colori::segno_presa);
  ASSERT_GE(blu.size(), 3u);
  EXPECT_NE(colori::fuoco_tastiera, colori::segno_presa);
  for (const auto& c : blu) {
    EXPECT_GT(c.x1, e.left + 2);  // inside the mark's line
    EXPECT_LT(c.x2, e.left + 80 - 2);
  }
  b.superficie.dimentica();
  f.tasto(b.ctx, Tasto::tab);  // on to B(6)
  ASSERT_FALSE(b.superficie.pitture.empty());
  EXPECT_EQ(b.superficie.pitture[0].immagine, C(4));
  EXPECT_DOUBLE_EQ(b.superficie.pitture[0].x, e.left);
  ASSERT_GE(b.superficie.contorni.size(), 4u);
  EXPECT_EQ(b.superficie.contorni[0].c, colori::segno_presa);  // the mark stays
  // The hand's frame, around the visible half of an overlapped card, goes
  // with the strip painted again.
  Banco m(1);
  m.mano(1, {D(1), D(2), D(3)});
  m.s.carte_in_mano = 3;
  FuocoTastiera g;
  g.tasto(in_attesa_di_carta(m).ctx, Tasto::destra);
  const Rettangolo r = layout::carta_mano(m.s, 1, 2);
  ASSERT_EQ(m.superficie.contorni.size(), 3u);
  EXPECT_LT(m.superficie.contorni[0].x2, r.left + 40);
  m.superficie.dimentica();
  g.tasto(m.ctx, Tasto::destra);
  ASSERT_GE(m.superficie.pitture.size(), 3u);  // the strip, all three cards
  EXPECT_EQ(m.superficie.contorni.size(), 3u);
  EXPECT_GT(m.superficie.contorni[0].x2, r.left + 80);  // the last card shows whole
}

}  // namespace
}  // namespace cartavolo
