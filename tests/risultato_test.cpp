// SPDX-License-Identifier: GPL-3.0-or-later
// Scoring a hand on the score sheet, the sheet's wait in the match loop, and
// where the sheet puts things.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/mano.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "model/colori.h"
#include "scoring/layout_punteggio.h"
#include "scoring/mostra_punteggio.h"
#include "scoring/risultato.h"
#include "scoring/settanta.h"
#include "tests/foglio_registro.h"

namespace cartavolo {
namespace {

namespace cp = colori_punteggio;

using Celle = std::array<std::string, 5>;

// The end of a hand in which team 1 took `prese`; team 2 has the rest.
Stato fine_mano(const std::vector<int>& prese) {
  Stato s;
  // Fills carte_prese from slot 1, because num_prese is raised before each store; prese {40, 7}
  // puts 40 in slot 1 and 7 in slot 2 and leaves num_prese at 2, as the 20 asserted further down
  // bears out.
  for (int id : prese) s.carte_prese[++s.num_prese] = id;
  // The captures are completed before calcsettanta runs, and the tests read that step's result
  // through vince_settanta and carte_settanta.
  completa_prese(s);
  calcsettanta(s);
  // Slot 0 stays empty: the sheet's two headers come from slots 1 and 2.
  s.nomi_coppia = {"", "Player-Maria", "Matteo-Carlo"};
  // The match target seen by risultato; the Continua test sets other values to move the finishing
  // line.
  s.punti_vittoria = 11;
  return s;
}

// Inclusive on both ends: da_a(1, 40) gives all 40 ids, and a first id above the last gives an
// empty list.
std::vector<int> da_a(int primo, int ultimo) {
  std::vector<int> v;
  for (int id = primo; id <= ultimo; ++id) v.push_back(id);
  return v;
}

// Each case pairs a suit and a primiera position with the card id carta_settanta must return;
// position 11 lies outside the table and gives 0.
TEST(Risultato, PrimieraPositionToCardId) {
  struct Caso {
    int seme, posizione, carta;
  };
  for (const Caso& c : {Caso{1, 1, 7}, Caso{1, 2, 6}, Caso{1, 3, 1}, Caso{1, 4, 5}, Caso{1, 7, 2},
                        Caso{1, 8, 8}, Caso{1, 9, 9}, Caso{1, 10, 10}, Caso{2, 1, 17},
                        Caso{3, 3, 21}, Caso{4, 10, 40}, Caso{4, 8, 38}, Caso{2, 11, 0}})
    EXPECT_EQ(carta_settanta(c.seme, c.posizione), c.carta) << c.seme << "/" << c.posizione;
}

TEST(Risultato, TwentyCardsAndFiveCoinsEachScoreNobody) {
  // Coins and cups against batons and swords: 20 cards, 10 coins against none,
  // two sevens each. Then give team 2 five coins and team 1 five cups instead.
  std::vector<int> prese = da_a(1, 20);
  // Team 1 keeps 20 cards but only five coins, so cards and coins both tie at 20 and 5.
  for (int i = 0; i < 5; ++i) prese[i] = 21 + i;  // batons 1..5 for coins 1..5
  Stato s = fine_mano(prese);
  ASSERT_EQ(s.num_prese, 20);
  ASSERT_EQ(s.num_denari, 5);
  FoglioRegistro f;
  // After risultato and scrivi_risultato, both the sheet row and the running points in s are
  // checked.
  scrivi_risultato(risultato(s), f);
  ASSERT_EQ(f.righe.size(), 1u);
  // Team 1 holds the settebello, the 7 of cups and the 5 of batons: 57
  // against team 2's 7 of batons and of swords and the 5 of coins: 57.
  EXPECT_EQ(s.vince_settanta, 0);
  // Cells are cards, coins, primiera, settebello and sweeps; numbers carry a leading space and the
  // yes or no columns read "SI" or "NO".
  EXPECT_EQ(f.righe[0].coppia1, (Celle{" 20", " 5", "NO", "SI", " 0"}));
  EXPECT_EQ(f.righe[0].coppia2, (Celle{" 20", " 5", "NO", "NO", " 0"}));
  // Only the settebello breaks the tie, so the hand ends 1 to 0.
  EXPECT_EQ(s.punti_coppia1, 1);
  EXPECT_EQ(s.punti_coppia2, 0);
  EXPECT_EQ(f.totale1.testo, " 1");
  EXPECT_EQ(f.totale1.colore, cp::in_testa);
  EXPECT_EQ(f.totale2.testo, " 0");
  EXPECT_EQ(f.totale2.colore, cp::scritta);
  EXPECT_EQ(f.intestazione, (std::array<std::string, 2>{"Player-Maria", "Matteo-Carlo"}));
}

TEST(Risultato, TeamOneCapturingNothingOrEverything) {
  {
    Stato s = fine_mano({});
    // Index 2 holds team 2's sweeps and index 0 team 1's.
    s.scope_coppia[2] = 2;
    FoglioRegistro f;
    scrivi_risultato(risultato(s), f);
    EXPECT_EQ(f.righe[0].coppia1, (Celle{" 0", " 0", "NO", "NO", " 0"}));
    EXPECT_EQ(f.righe[0].coppia2, (Celle{" 40", " 10", "SI", "SI", " 2"}));
    EXPECT_EQ(s.punti_coppia1, 0);
    // 6 is cards, coins, primiera and settebello plus the two sweeps.
    EXPECT_EQ(s.punti_coppia2, 6);
    EXPECT_EQ(f.totale2.colore, cp::in_testa);
    // Sheet slots 1 to 4 show team 1's primiera cards and slots 5 to 8 team 2's; a team with none
    // shows 0, and team 2 holding every card shows 7, 17, 27 and 37.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(f.carte_settanta[i], 0) << i;
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(f.carte_settanta[i], 10 * (i - 5) + 7) << i;
  }
  {
    Stato s = fine_mano(da_a(1, 40));
    s.scope_coppia[0] = 1;
    FoglioRegistro f;
    scrivi_risultato(risultato(s), f);
    EXPECT_EQ(f.righe[0].coppia1, (Celle{" 40", " 10", "SI", "SI", " 1"}));
    EXPECT_EQ(f.righe[0].coppia2, (Celle{" 0", " 0", "NO", "NO", " 0"}));
    // 4 points for the four categories plus the single sweep.
    EXPECT_EQ(s.punti_coppia1, 5);
    EXPECT_EQ(s.punti_coppia2, 0);
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(f.carte_settanta[i], 0) << i;
  }
}

TEST(Risultato, SixtyThreeLosesToSeventyFive) {
  // Team 1: coins, cups and batons without their sixes and no sword (three
  // sevens, 63). Team 2: the ten swords and three sixes (21 + 3 x 18 = 75).
  std::vector<int> coppia1;
  for (int id = 1; id <= 30; ++id)
    if (id % 10 != 6) coppia1.push_back(id);
  Stato s = fine_mano(coppia1);
  FoglioRegistro f;
  scrivi_risultato(risultato(s), f);
  EXPECT_EQ(f.righe[0].coppia1[2], "NO");
  EXPECT_EQ(f.righe[0].coppia2[2], "SI");
  // Slot 0 is unused (-1); slot 4 is 0 because team 1 holds no sword.
  EXPECT_EQ(f.carte_settanta, (std::array<int, 9>{-1, 7, 17, 27, 0, 6, 16, 26, 37}));
  // Team 1: 27 cards, 9 coins, settebello; team 2: primiera.
  EXPECT_EQ(s.punti_coppia1, 3);
  EXPECT_EQ(s.punti_coppia2, 1);
}

TEST(Risultato, ContinuaOnlyWhileTheMatchIsUndecided) {
  struct Caso {
    int prima1, prima2, mano1, mano2, vittoria;
    bool continua;
    Colore colore1, colore2;
  };
  const Colore R = cp::in_testa, D = cp::scritta;
  // After the hand, the match goes on while neither team reaches the target or the two are level:
  // 10-10 plus 1 each gives 11-11 and continues, while 10-9 plus 1 to 0 gives 11-9 and stops. The
  // leader's total is in_testa, and both totals are scritta when level.
  for (const Caso& c : {Caso{0, 0, 1, 0, 11, true, R, D}, Caso{10, 10, 1, 1, 11, true, D, D},
                        Caso{11, 10, 1, 1, 11, false, R, D}, Caso{10, 11, 1, 1, 11, false, D, R},
                        Caso{10, 9, 1, 0, 11, false, R, D}, Caso{19, 18, 1, 1, 21, true, R, D},
                        Caso{20, 20, 1, 1, 21, true, D, D}, Caso{22, 20, 1, 1, 21, false, R, D}}) {
    // A hand of 1 or more points to team 1 and mano2 to team 2: the settebello
    // and sweeps; cards, coins and primiera tied.
    Stato s;
    s.num_prese = 20;
    s.num_denari = 5;
    s.settebello_preso = true;
    // The settebello already gives team 1 one point, so mano1 - 1 sweeps bring its hand to mano1.
    s.scope_coppia[0] = c.mano1 - 1;
    s.scope_coppia[2] = c.mano2;
    s.punti_coppia1 = c.prima1;
    s.punti_coppia2 = c.prima2;
    s.punti_vittoria = c.vittoria;
    FoglioRegistro f;
    // Starts as the opposite of the expected flag, so only scrivi_risultato can make it right.
    f.continua = !c.continua;
    scrivi_risultato(risultato(s), f);
    const std::string caso = std::to_string(s.punti_coppia1) + "-" +
                             std::to_string(s.punti_coppia2) + " to " + std::to_string(c.vittoria);
    EXPECT_EQ(s.punti_coppia1, c.prima1 + c.mano1) << caso;
    EXPECT_EQ(s.punti_coppia2, c.prima2 + c.mano2) << caso;
    EXPECT_EQ(f.continua, c.continua) << caso;
    EXPECT_EQ(f.totale1.colore, c.colore1) << caso;
    EXPECT_EQ(f.totale2.colore, c.colore2) << caso;
    EXPECT_EQ(f.totale1.testo, " " + std::to_string(s.punti_coppia1)) << caso;
  }
}

class MostraPunteggio : public ::testing::Test {
 protected:
  MostraPunteggio() : ctx(piattaforma.piattaforma()) {
    // Team 1 takes four cards and team 2 the other 36.
    std::vector<int> coppia1 = {40, 7, 3, 15};
    ctx.s = fine_mano(coppia1);
    ctx.s.larghezza_carta = 100;
    ctx.s.altezza_carta = 186;
    // Set true so the test can see Continua clear it.
    ctx.s.fine_partita = true;
  }
  PiattaformaHeadless piattaforma;
  Contesto ctx;
  FoglioRegistro foglio;
  // The sheet writes the hand as it hears it told.
  FoglioInAscolto in_ascolto{foglio};
  Iscrizione iscrizione{ctx.eventi, in_ascolto};
};

TEST_F(MostraPunteggio, ContinuaHidesTheSheetAndGoesOnWithTheMatch) {
  // Queued on the headless loop, so the click runs while mostra_punteggio is waiting.
  piattaforma.ciclo.eventi.push_back([this] { continua_Click(ctx.s, foglio); });
  mostra_punteggio(ctx, foglio);
  EXPECT_FALSE(ctx.s.fine_partita);
  EXPECT_TRUE(ctx.s.scelta_score);
  // The order of sheet calls: shown, filled in, then hidden only after Continua.
  EXPECT_EQ(foglio.chiamate, (std::vector<std::string>{"mostra", "intestazioni", "riga", "totali",
                                                       "continua", "carte", "nascondi"}));
  EXPECT_EQ(foglio.prese1, (std::vector<int>{40, 7, 3, 15}));
  ASSERT_EQ(foglio.prese2.size(), 36u);
  EXPECT_EQ(foglio.prese2.front(), 1);
  EXPECT_EQ(foglio.prese2.back(), 39);
  EXPECT_EQ(foglio.larghezza, 100);
  EXPECT_EQ(foglio.altezza, 186);
}

TEST_F(MostraPunteggio, NuovaPartitaEndsTheMatchWithTheSheetShown) {
  ctx.s.fine_partita = false;
  // A choice left over from the last hand does not end this wait.
  ctx.s.scelta_score = true;
  piattaforma.ciclo.eventi.push_back([this] { newgame_Click(ctx.s); });
  mostra_punteggio(ctx, foglio);
  EXPECT_TRUE(ctx.s.fine_partita);
  EXPECT_EQ(foglio.chiamate.back(), "carte");
  // The queued click was consumed by the wait.
  EXPECT_TRUE(piattaforma.ciclo.eventi.empty());
}

TEST_F(MostraPunteggio, WaitsForTheUsersChoice) {
  // With nothing queued, the headless loop throws instead of waiting forever.
  EXPECT_THROW(mostra_punteggio(ctx, foglio), AttesaSenzaFine);
}

TEST(LayoutPunteggio, TeamTwoEndsInsideTheWindow) {
  namespace lp = layout_punteggio;
  const lp::Scala sc = lp::scala(1024, 768);
  for (double cw : {1018.0, 1920.0}) {
    const Rettangolo h = lp::intestazione(2, cw, sc);
    // Team 2's header, its last column and its cells all end 10 short of the client width, at both
    // widths.
    EXPECT_EQ(h.left + h.width, cw - 10) << cw;
    const Rettangolo ultima = lp::colonna(2, 4, cw, sc);
    EXPECT_EQ(ultima.left + ultima.width, cw - 10) << cw;
    const Rettangolo cella = lp::cella(7, 2, 4, cw);
    EXPECT_EQ(cella.left + cella.width, cw - 10) << cw;
    EXPECT_EQ(cella.top, 7 * 22);
    // Totals for team 2 start 325 from the right edge.
    EXPECT_EQ(lp::totale(8, 2, cw).left, cw - 325) << cw;
    // The first primiera picture one picture width past the offset.
    EXPECT_DOUBLE_EQ(lp::immagine_settanta(1, cw, sc).left, 65 + 372.0 / 15 * sc.x);
    EXPECT_DOUBLE_EQ(lp::immagine_settanta(5, cw, sc).left, cw - 325 + 60 + 372.0 / 15 * sc.x);
  }
}

TEST(LayoutPunteggio, CapturedCardsRowFitsTheWindow) {
  namespace lp = layout_punteggio;
  struct Caso {
    int n;
    double larghezza_carta, cw;
    bool passo_pieno;  // each card covers exactly the right half of the one before
  };
  for (const Caso& c :
       {Caso{20, 100, 1018, true}, Caso{28, 100, 1018, true}, Caso{29, 100, 1018, false},
        Caso{40, 100, 1018, false}, Caso{40, 188, 1920, false}, Caso{1, 188, 1920, true}}) {
    const Rettangolo prima = lp::carta_presa(1, c.n, 500, c.larghezza_carta, 186, c.cw);
    const Rettangolo ultima = lp::carta_presa(c.n, c.n, 500, c.larghezza_carta, 186, c.cw);
    EXPECT_EQ(prima.left, 10);
    // A captured card is drawn at two thirds of its size: 100 wide gives 66.67, and 186 high gives
    // 124.
    EXPECT_DOUBLE_EQ(ultima.width, 2 * c.larghezza_carta / 3);
    EXPECT_DOUBLE_EQ(ultima.height, 124);
    EXPECT_LE(ultima.left + ultima.width, c.cw - 10 + 1e-9) << c.n << " at " << c.cw;
    if (c.n > 1) {
      const double passo = lp::carta_presa(2, c.n, 500, c.larghezza_carta, 186, c.cw).left - 10;
      // The full step is a third of a card. At width 100 and 1018, 28 cards end at 10 + 27 x 33.33
      // + 66.67 = 976.67, which fits inside 1008. For 29 cards the end would be 1010, so the step
      // shrinks.
      EXPECT_EQ(passo == c.larghezza_carta / 3, c.passo_pieno) << c.n << " at " << c.cw;
    }
  }
}

TEST(LayoutPunteggio, RowsEndAboveTheCardBand) {
  namespace lp = layout_punteggio;
  const lp::Scala sc = lp::scala(1024, 768);
  const lp::FasciaCarte f = lp::fascia_carte(720, 180);
  EXPECT_EQ(f.riga1, 475);  // 720 - 240 - 5
  EXPECT_EQ(f.riga2, 595);
  EXPECT_EQ(f.top, 465);
  const Rettangolo area = lp::area_righe(1018, 720, 180, sc);
  const Rettangolo colonna = lp::colonna(1, 0, 1018, sc);
  // The rows start right under the column headers, end above the card band and still leave room
  // for more than ten rows of 22.
  EXPECT_EQ(area.top, colonna.top + colonna.height);
  EXPECT_LT(area.top + area.height, f.top);
  EXPECT_GT(area.height, 10 * 22);
}

}  // namespace
}  // namespace cartavolo
