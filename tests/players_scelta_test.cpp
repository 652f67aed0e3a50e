// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a capture, the sweep risk and the card to lay.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "players/regole_presa.h"
#include "players/scelta_presa.h"
#include "players/scelta_scarto.h"
#include "tests/tavolo_prova.h"

namespace cartavolo {
namespace {

using namespace prova;

// Hand slots of the sum options in list order, and their first table card.
std::vector<std::array<int, 2>> ordine(const Pensiero& p) {
  // The slot and the first table card of each option are enough to tell the options apart and see
  // their order.
  std::vector<std::array<int, 2>> v;
  for (const OpzioneSomma& o : p.opzioni.somme) v.push_back({o.posto, o.carte[0]});
  return v;
}

// The table cards the steps mark, in order.
std::vector<int> segni(const Pensiero& p) {
  std::vector<int> v;
  for (const Passo& passo : p.passi)
    if (passo.tipo == Passo::Tipo::segna) v.push_back(passo.carta);
  return v;
}

std::vector<int> prese(const Pensiero& p) {
  // Entry 0 of carte_mossa is skipped; the captured cards start at index 1.
  return {p.carte_mossa.begin() + 1, p.carte_mossa.begin() + 1 + p.num_da_prendere};
}

TEST(OrdSettantaSomme, BestPrimieraCardFirstStableOtherwise) {
  struct Caso {
    const char* nome;
    std::vector<int> tavolo, mano;
    std::vector<std::array<int, 2>> trovato, ordinato;
  };
  // Sums found: table 2, 3, 4 gives 5 = 2 + 3 and 7 = 3 + 4, and table 4, 5, 6 gives 10 = 4 + 6
  // and 9 = 4 + 5. The sort puts the better primiera card's options first and keeps the found
  // order among equals.
  const std::vector<Caso> casi = {
      {"the 7 before the 5",
       {D(2), D(3), D(4)},
       {C(5), C(7)},
       {{1, D(2)}, {2, D(3)}},
       {{2, D(3)}, {1, D(2)}}},
      {"the horse before the king",
       {D(4), C(5), D(6)},
       {S(10), B(9)},
       {{1, D(4)}, {2, D(4)}},
       {{2, D(4)}, {1, D(4)}}},
      // The king's 1 + 5 + 4, then the six's 1 + 5 and 2 + 4: the six moves
      // ahead with its two sums in the order found.
      {"one card's sums keep their order",
       {D(1), B(5), D(2), D(4)},
       {S(10), C(6)},
       {{1, D(1)}, {2, D(1)}, {2, D(2)}},
       {{2, D(1)}, {2, D(2)}, {1, D(1)}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Banco b(2, static_cast<int>(c.mano.size()));
    int i = 0;
    for (int id : c.tavolo) {
      // Every table card goes in row 1, one column each, so reading order is the list order.
      b.metti(i % COLONNE + 1, 1, id);
      ++i;
    }
    int slot = 0;
    for (int id : c.mano) b.s.mani(++slot, 2) = static_cast<std::uint8_t>(id);
    Pensiero& p = b.pensa();
    cerca_prese(p);
    ASSERT_EQ(ordine(p), c.trovato);
    // Must follow cerca_prese, since it reorders the options already found.
    ord_settanta_somme(p);
    EXPECT_EQ(ordine(p), c.ordinato);
    // Records travel whole.
    for (const OpzioneSomma& o : p.opzioni.somme) {
      // An option's cards must still add up to its own slot's card, so carte, n and posto moved
      // together.
      int somma = 0;
      for (int k = 0; k < o.n; ++k) somma += valore(o.carte[k]);
      EXPECT_EQ(somma, valore(b.s.mani(o.posto, 2)));
    }
  }
}

// The capture is marked as steps for the table; deciding paints nothing and
// leaves the table's marks alone.
TEST(SceltaUguale, TakesTheSlotsOwnFirstOptionAndMarksIt) {
  Banco b(2, 2);
  // Two threes on the table; the first in reading order is the one in row 1.
  b.tavolo({{1, 2, D(5)}, {2, 2, C(3)}, {4, 1, B(3)}}).mano(2, {S(5), S(3)});
  Pensiero& p = b.pensa();
  cerca_prese(p);
  // Slot 1's 5 takes D(5) and slot 2's 3 takes each three, making three options.
  ASSERT_EQ(p.opzioni.num_uguali(), 3);
  ASSERT_EQ(p.opzioni.uguali[0].posto, 1);  // option 1 is the 5's
  // Slot 2 is chosen, so option 1, the 5's, must not be used.
  p.posto_scelto = 2;
  scelta_uguale(p);
  EXPECT_EQ(p.carta_giocata, S(3));
  EXPECT_EQ(p.valore_giocata, 3);
  EXPECT_EQ(prese(p), std::vector<int>{B(3)});
  EXPECT_EQ(segni(p), std::vector<int>{B(3)});
  // Deciding only records steps: no card is marked on the table and no outline is drawn.
  EXPECT_TRUE(segnate(b).empty());
  EXPECT_TRUE(b.superficie.contorni.empty());
}

TEST(SceltaSomme, PlaysOptionOnesCardWhateverTheSlotWas) {
  Banco b(2, 3);
  // Slot 1: 5 = 2 + 3. Slot 2's ace finds no lower cards. Slot 3: 7 = 3 + 4, which the sort puts
  // first.
  b.tavolo({D(2), C(3), B(4)}).mano(2, {S(5), S(1), S(7)});
  Pensiero& p = b.pensa();
  cerca_prese(p);
  ord_settanta_somme(p);
  p.posto_scelto = 2;
  scelta_somme(p);
  // scelta_somme plays option 1's slot (the 7) and overwrites the chosen slot 2.
  EXPECT_EQ(p.posto_scelto, 3);
  EXPECT_EQ(p.carta_giocata, S(7));
  EXPECT_EQ(p.valore_giocata, 7);
  EXPECT_EQ(prese(p), (std::vector<int>{C(3), B(4)}));
  EXPECT_EQ(segni(p), (std::vector<int>{C(3), B(4)}));
  const Mossa m = p.mossa();
  EXPECT_EQ(m, (Mossa{2, 3, S(7), {C(3), B(4)}, 0, 0}));
  EXPECT_TRUE(b.superficie.contorni.empty());
}

TEST(FraLeOpzioni, FindsTheSlotInEitherList) {
  Banco b(2, 3);
  // Slot 1's 5 = 2 + 3 is a sum. Slot 2's 3 equals C(3), which rules out a sum. Slot 3's 9 takes
  // nothing, and slot 0 is no slot.
  b.tavolo({D(2), C(3)}).mano(2, {S(5), S(3), S(9)});
  Pensiero& p = b.pensa();
  cerca_prese(p);
  struct Caso {
    int posto;
    bool uguale, somma;
  };
  for (const Caso& c :
       {Caso{0, false, false}, Caso{1, false, true}, Caso{2, true, false}, Caso{3, false, false}}) {
    p.posto_scelto = c.posto;
    EXPECT_EQ(fra_le_uguali(p), c.uguale) << c.posto;
    EXPECT_EQ(fra_le_somme(p), c.somma) << c.posto;
  }
}

// Table 6, 2, 5 (13): taking the 6 leaves 7.
TEST(RischioScopa, EqualCaptureJudgesOptionOneOnly) {
  struct Caso {
    const char* nome;
    std::vector<int> mano, gioca3, gioca4;
    int atteso;
  };
  // Taking the 6 leaves 2 + 5 = 7, so only the 7s decide. Two played plus one held still leaves a
  // 7 unknown, and it is risky. Three played plus one held make all four known, and it is safe.
  const std::vector<Caso> casi = {
      {"no 7 in hand, two played",
       {S(6), C(9), B(8)},
       {G(D(7)), C(1), C(2)},
       {G(C(7)), B(1), B(2)},
       RISCHIOSO},
      {"one 7 in hand, two played",
       {S(6), S(7), B(8)},
       {G(D(7)), C(1), C(2)},
       {G(C(7)), B(1), B(2)},
       RISCHIOSO},
      {"one 7 in hand, three played",
       {S(6), S(7), B(8)},
       {G(D(7)), C(1), C(2)},
       {G(C(7)), G(B(7)), B(2)},
       SICURO},
      // The 5 would leave 8, every 8 known: it is not judged.
      {"option 2 safe, option 1 risky",
       {S(6), C(5), B(8)},
       {G(D(8)), C(1), C(2)},
       {G(C(8)), G(S(8)), B(2)},
       RISCHIOSO},
      {"option 1 safe, option 2 risky",
       {S(6), C(5), S(7)},
       {G(D(7)), C(1), C(2)},
       {G(C(7)), G(B(7)), B(2)},
       SICURO},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Banco b(2, 3);
    b.tavolo({D(6), C(2), B(5)});
    b.mano(2, c.mano).mano(3, c.gioca3).mano(4, c.gioca4);
    Pensiero& p = b.pensa();
    cerca_prese(p);
    // Option 1 is always slot 1's 6 taking D(6).
    ASSERT_GE(p.opzioni.num_uguali(), 1);
    EXPECT_EQ(rischio_scopa_uguale(p), c.atteso);
  }
  // D(6) with a 5 in hand gives no equal option, which is judged safe.
  Banco vuoto(2, 1);
  vuoto.tavolo({D(6)}).mano(2, {C(5)});
  Pensiero& p = vuoto.pensa();
  cerca_prese(p);
  EXPECT_EQ(rischio_scopa_uguale(p), SICURO);
}

TEST(RischioScopa, SumCapturesInListOrder) {
  struct Caso {
    const char* nome;
    std::vector<int> tavolo, mano, gioca3;
    int atteso;
  };
  // Worked numbers: 2 + 3 + 4 + 8 = 17, and 5 = 2 + 3 leaves 12. In the second group 2 + 3 + 4 = 9
  // and the 5 leaves 4, risky even with the other three fours known. Last group: the king takes 1
  // + 1 + 8 and leaves B(3), while the 2 takes 1 + 1 and leaves 11.
  const std::vector<Caso> casi = {
      {"one option leaving 12",
       {D(2), C(3), B(4), D(8)},
       {S(5), C(8), B(1)},
       {C(1), C(2), C(4)},
       SICURO},
      {"one option leaving 4, no four known",
       {D(2), C(3), B(4)},
       {S(5), C(8), B(1)},
       {C(1), C(2), C(6)},
       RISCHIOSO},
      {"one option leaving 4, every other four known",
       {D(2), C(3), B(4)},
       {S(5), S(4), B(1)},
       {G(C(4)), G(D(4)), C(6)},
       RISCHIOSO},
      // King: 1 + 1 + 8 leaves 3. Two: 1 + 1 leaves 11.
      {"leaves 3 with two threes known, then 11",
       {D(1), C(1), D(8), B(3)},
       {S(10), S(2), B(7)},
       {G(D(3)), G(C(3)), C(6)},
       SICURO},
      {"leaves 3 with one three known",
       {D(1), C(1), D(8), B(3)},
       {S(10), S(2), B(7)},
       {G(D(3)), C(4), C(6)},
       RISCHIOSO},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Banco b(2, 3);
    // Seat 3's hand only sets which cards count as played or unplayed.
    b.riga_centrale(c.tavolo).mano(2, c.mano).mano(3, c.gioca3);
    Pensiero& p = b.pensa();
    cerca_prese(p);
    ASSERT_GE(p.opzioni.num_somme(), 1);
    EXPECT_EQ(rischio_scopa_somme(p), c.atteso);
  }
}

// A king sweeps a table of exactly 10; 11 is beyond any single card. No king
// is known in these hands, so a rest of 10 is risky.
TEST(RischioScopa, RestOfTenIsRiskyElevenIsSafe) {
  struct Caso {
    const char* nome;
    std::vector<int> tavolo, mano;
    bool somma;  // judge the sum capture, else the equal one
    int atteso;
  };
  // 6 + 10 = 16, and taking the 6 leaves 10; adding B(1) leaves 11. 2 + 3 + 10 = 15, and taking 5
  // leaves 10; with S(1) it leaves 11.
  const std::vector<Caso> casi = {
      {"equal: the 6 leaves 10", {D(6), C(10)}, {S(6), B(8), C(9)}, false, RISCHIOSO},
      {"equal: the 6 leaves 11", {D(6), C(10), B(1)}, {S(6), B(8), C(9)}, false, SICURO},
      {"sum: 5 = 2 + 3 leaves 10", {D(2), C(3), B(10)}, {S(5), C(8), B(9)}, true, RISCHIOSO},
      {"sum: 5 = 2 + 3 leaves 11", {D(2), C(3), B(10), S(1)}, {S(5), C(8), B(9)}, true, SICURO},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Banco b(2, 3);
    // Seat 3 holds no king and none is played, so no king is known.
    b.riga_centrale(c.tavolo).mano(2, c.mano).mano(3, {C(1), C(2), C(4)});
    Pensiero& p = b.pensa();
    cerca_prese(p);
    if (c.somma) {
      ASSERT_EQ(p.opzioni.num_somme(), 1);
      EXPECT_EQ(rischio_scopa_somme(p), c.atteso);
    } else {
      ASSERT_EQ(p.opzioni.num_uguali(), 1);
      EXPECT_EQ(rischio_scopa_uguale(p), c.atteso);
    }
  }
}

TEST(OrdMassimo, SortsCountsStablyWithTheirRanks) {
  // Counts indexed by rank 0 to 10.
  std::array<int, 11> note{0, 1, 0, 3, 1, 0, 2, 4, 1, 0, 1};
  std::array<int, 11> ordine{};
  ord_massimo(note, ordine);
  EXPECT_EQ(note, (std::array<int, 11>{0, 0, 0, 0, 1, 1, 1, 1, 2, 3, 4}));
  // Each sorted count keeps its original index, and equal counts stay in index order: the zeros at
  // 0, 2, 5, 9, then the ones at 1, 4, 8, 10.
  EXPECT_EQ(ordine, (std::array<int, 11>{0, 2, 5, 9, 1, 4, 8, 10, 6, 3, 7}));
}

TEST(CartaSuVuoto, LaysTheBestCoveredRankThatCannotCapture) {
  struct Caso {
    const char* nome;
    std::vector<int> tavolo, mano, gioca3;
    int posto;
  };
  // Cases: two played 7s make the 7 best covered. The 4 and the 9 tie at zero, so the higher rank
  // wins. The held 5s count twice, and the later slot 3 is taken. The 7 would take B(7), so the
  // king beats the tied 3. When every unplayed card captures, slot 0 means none.
  const std::vector<Caso> casi = {
      {"empty table: the 7, two more played", {}, {D(3), C(7), S(10)}, {G(D(7)), G(B(7)), C(1)}, 2},
      {"counts tied: the higher rank", {}, {D(4), C(9), G(S(1))}, {C(1), C(2), C(3)}, 2},
      {"two of the rank: the higher slot", {}, {D(5), C(9), B(5)}, {C(1), C(2), C(3)}, 3},
      // The 7 would take the 7; of the 3 and the king (one known each) the
      // king comes first.
      {"best covered captures: the next rank",
       {B(7)},
       {D(3), C(7), S(10)},
       {G(D(7)), G(S(7)), C(1)},
       3},
      {"every card captures", {B(3), D(7)}, {D(3), C(7), G(S(10))}, {C(1), C(2), C(4)}, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Banco b(2, 3);
    b.riga_centrale(c.tavolo).mano(2, c.mano).mano(3, c.gioca3);
    Pensiero& p = b.pensa();
    cerca_prese(p);
    // Set beforehand to check that carta_su_vuoto resets it to zero.
    p.num_da_prendere = 7;
    carta_su_vuoto(p);
    EXPECT_EQ(p.posto_scelto, c.posto);
    EXPECT_EQ(p.num_da_prendere, 0);
    // Slot 0 chooses no card, so there is nothing to compare.
    if (c.posto > 0) {
      EXPECT_EQ(p.carta_giocata, c.mano[c.posto - 1]);
      EXPECT_EQ(p.valore_giocata, valore(c.mano[c.posto - 1]));
    }
  }
}

}  // namespace
}  // namespace cartavolo
