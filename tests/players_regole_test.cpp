// SPDX-License-Identifier: GPL-3.0-or-later
// The capture rules, the order of their subsets, the card memory and the view.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "players/memoria_carte.h"
#include "players/regole_presa.h"
#include "tests/tavolo_prova.h"

namespace cartavolo {
namespace {

using namespace prova;

// Subset f of the lower-card list takes position p when bit p - 1 of f is
// set: the rules' examples of the combination table, read as positions.
TEST(Combinazioni, SubsetFTakesThePositionsOfItsBits) {
  // Banco(seat, cards a hand) here gives seat 1 a single-card hand; only the table and the played
  // value matter for carte_minori.
  Banco b(1, 1);
  // The eight table cards in the order carte_minori is expected to list them; a digit d in a table
  // entry stands for minori[d - 1].
  const std::vector<int> minori = {D(1), C(1), B(1), S(1), D(2), C(2), B(2), S(2)};
  b.tavolo({D(1), C(1), B(1), S(1), D(2), C(2), B(2), S(2)});
  Pensiero& p = b.pensa();
  // A played value of 8 puts every table card (ranks 1 and 2) below it, so all eight become lower
  // cards, which the ASSERT checks.
  p.valore_giocata = 8;
  carte_minori(p);
  ASSERT_EQ(p.num_da_prendere, 8);
  struct Caso {
    int f;
    const char* voce;  // the entry of the combination table
  };
  // Digit k in position k means position k is taken. For example f = 10 is binary 1010, bits 1 and
  // 3, so positions 2 and 4 give "02040000"; f = 170 is 10101010, so positions 2, 4, 6 and 8.
  for (const Caso& c : {Caso{1, "10000000"}, Caso{2, "02000000"}, Caso{3, "12000000"},
                        Caso{6, "02300000"}, Caso{10, "02040000"}, Caso{128, "00000008"},
                        Caso{170, "02040608"}, Caso{255, "12345678"}}) {
    SCOPED_TRACE(c.f);
    std::vector<int> attese;
    for (const char* d = c.voce; *d; ++d)
      if (*d != '0') attese.push_back(minori[static_cast<std::size_t>(*d - '1')]);
    const CarteMossa prese = carte_del_sottoinsieme(p, c.f);
    // The cards must come back in ascending position order, since the comparison is between
    // ordered vectors.
    EXPECT_EQ(std::vector<int>(prese.begin(), prese.end()), attese);
  }
}

// Mirrors the posto and carta fields of OpzioneUguale so a whole option list can be compared with
// the defaulted ==.
struct Uguale {
  int posto, carta;
  bool operator==(const Uguale&) const = default;
};
struct Somma {
  int ordinale, posto;
  std::vector<int> carte;
  bool operator==(const Somma&) const = default;
};

// Copies the equal-rank options in list order, keeping only what the expected cases state.
std::vector<Uguale> uguali(const Pensiero& p) {
  std::vector<Uguale> v;
  for (const OpzioneUguale& o : p.opzioni.uguali) v.push_back({o.posto, o.carta});
  return v;
}
// Only the first n entries of an option's carte hold the sum's cards, so the copy is cut at n.
std::vector<Somma> somme(const Pensiero& p) {
  std::vector<Somma> v;
  for (const OpzioneSomma& o : p.opzioni.somme)
    v.push_back({o.ordinale, o.posto, std::vector<int>(o.carte.begin(), o.carte.begin() + o.n)});
  return v;
}

TEST(RegolePresa, ComputerOptions) {
  struct Caso {
    const char* nome;
    std::vector<Posto> tavolo;
    std::vector<int> mano;
    std::vector<Uguale> uguali;
    std::vector<Somma> somme;
  };
  // Each table entry is {column, row, card}, and each Somma is {ordinal, hand slot, cards}. In
  // "slots ascending" both sums have ordinal 1 because they belong to different slots, while in "1
  // 2 3 before 2 4" one slot's sums are numbered 1 and 2. Reading order is row by row: in the last
  // case C(4) in row 3 comes before D(3) in row 4.
  const std::vector<Caso> casi = {
      {"two cards, taken in reading order",
       {{1, 2, S(4)}, {3, 1, D(3)}},
       {C(7)},
       {},
       {{1, 1, {D(3), S(4)}}}},
      {"equal rank forbids the sum",
       {{1, 2, C(7)}, {2, 2, D(3)}, {3, 2, B(4)}},
       {S(7)},
       {{1, C(7)}},
       {}},
      {"two table cards of the rank",
       {{3, 1, D(5)}, {1, 2, C(5)}},
       {B(5)},
       {{1, D(5)}, {1, C(5)}},
       {}},
      {"two hand cards of the rank", {{1, 2, B(5)}}, {D(5), C(5)}, {{1, B(5)}, {2, B(5)}}, {}},
      {"king takes the king, not 4 + 6",
       {{1, 2, D(10)}, {2, 2, D(4)}, {3, 2, C(6)}},
       {S(10)},
       {{1, D(10)}},
       {}},
      {"king takes 4 + 6", {{1, 2, D(4)}, {2, 2, C(6)}}, {S(10)}, {}, {{1, 1, {D(4), C(6)}}}},
      {"1 2 3 before 2 4",
       {{1, 2, D(1)}, {2, 2, D(2)}, {3, 2, D(3)}, {4, 2, D(4)}},
       {C(6)},
       {},
       {{1, 1, {D(1), D(2), D(3)}}, {2, 1, {D(2), D(4)}}}},
      {"lower cards short of the rank", {{1, 2, D(1)}, {2, 2, D(2)}}, {C(5)}, {}, {}},
      {"a played slot is passed over",
       {{1, 2, D(3)}, {2, 2, D(4)}},
       {G(C(7)), S(7)},
       {},
       {{1, 2, {D(3), D(4)}}}},
      {"slots ascending, equals before sums",
       {{1, 1, D(3)}, {2, 1, D(4)}, {3, 1, D(2)}},
       {C(7), B(5), S(2)},
       {{3, D(2)}},
       {{1, 1, {D(3), D(4)}}, {1, 2, {D(3), D(2)}}}},
      {"a row past the third is read last",
       {{1, 4, D(3)}, {4, 3, C(4)}},
       {S(7)},
       {},
       {{1, 1, {C(4), D(3)}}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Seat 2 plays, with as many slots as the case's hand.
    Banco b(2, static_cast<int>(c.mano.size()));
    for (const Posto& p : c.tavolo) b.metti(p.c, p.r, p.id);
    int slot = 0;
    // Writes the hand straight into seat 2's slots 1, 2, ... in order. A G(...) card is marked
    // played, which is how "a played slot is passed over" leaves slot 1 out.
    for (int id : c.mano) b.s.mani(++slot, 2) = static_cast<std::uint8_t>(id);
    Pensiero& p = b.pensa();
    cerca_prese(p);
    EXPECT_EQ(uguali(p), c.uguali);
    EXPECT_EQ(somme(p), c.somme);
  }
}

TEST(RegolePresa, EightLowerCardsAreAllSearchedNineAreNot) {
  Banco b(2, 1);
  b.tavolo({D(1), C(1), B(1), S(1), D(2), C(2), B(2), S(2)}).mano(2, {D(8)});
  Pensiero& p = b.pensa();
  cerca_prese(p);
  const auto trovate = somme(p);
  ASSERT_EQ(trovate.size(), 31u);  // 2+2+2+2, 1+1+2+2+2 (24 ways), 1+1+1+1+2+2 (6 ways)
  // Sums are listed by ascending subset number. f = 63 (positions 1 to 6, 1+1+1+1+2+2) is the
  // lowest subset reaching 8, and f = 240 (positions 5 to 8) the highest.
  EXPECT_EQ(trovate.front(), (Somma{1, 1, {D(1), C(1), B(1), S(1), D(2), C(2)}}));
  EXPECT_EQ(trovate.back(), (Somma{31, 1, {D(2), C(2), B(2), S(2)}}));

  // D(3) at column 1, row 3 is a ninth card below 8. The 31 sums are still on the table, yet none
  // is searched.
  b.metti(1, 3, D(3));
  Pensiero& con_nove = b.pensa();
  cerca_prese(con_nove);
  EXPECT_TRUE(con_nove.opzioni.somme.empty());
}

TEST(RegolePresa, HumanGetsAnswersAndTheFirstSubset) {
  Banco b(1, 1);
  b.tavolo({C(7), D(3), B(4)});
  Opzioni nessuna;
  const Vista v = vista_di(b.s, 1);
  // The options stay empty on this path, as the checks on p.opzioni below show.
  Pensiero p(v, nessuna, true);
  p.carta_giocata = S(7);
  p.valore_giocata = 7;
  p.posto_scelto = 1;
  // C(7) equals the played 7, so one card is to be taken; the flag is set but no option is
  // recorded.
  carta_uguale(p);
  EXPECT_TRUE(p.uguale_possibile);
  EXPECT_EQ(p.num_da_prendere, 1);
  EXPECT_TRUE(p.opzioni.uguali.empty());
  // D(3) and B(4) are the two cards below 7, and the target sum is the played value.
  carte_minori(p);
  EXPECT_EQ(p.num_da_prendere, 2);
  EXPECT_EQ(p.somma_scelta, 7);
  // Subset 3 is bits 1 and 2, that is D(3) + B(4) = 7.
  EXPECT_EQ(combina(p), 3);
  EXPECT_TRUE(p.somma_possibile);
  EXPECT_TRUE(p.opzioni.somme.empty());

  struct Caso {
    const char* nome;
    std::vector<int> tavolo;
    int carta;
    bool uguale;
    std::vector<int> prima_somma;  // empty: no sum
  };
  // Unlike the computer's search, these answers report the equal rank and the sum independently:
  // the king case answers both. Nine lower cards give no sum, as in the search.
  for (const Caso& c : std::vector<Caso>{
           {"equal rank and a sum", {C(7), D(3), B(4)}, S(7), true, {D(3), B(4)}},
           {"1 2 3 is the first", {D(1), D(2), D(3), D(4)}, C(6), false, {D(1), D(2), D(3)}},
           {"eight lower cards",
            {D(1), C(1), B(1), S(1), D(2), C(2), B(2), S(2)},
            D(8),
            false,
            {D(1), C(1), B(1), S(1), D(2), C(2)}},
           {"nine lower cards",
            {D(1), C(1), B(1), S(1), D(2), C(2), B(2), S(2), D(3)},
            D(8),
            false,
            {}},
           {"no lower cards", {D(8), D(9)}, C(7), false, {}},
           {"kings are never lower", {D(10), C(4), C(6)}, S(10), true, {C(4), C(6)}},
       }) {
    SCOPED_TRACE(c.nome);
    Banco h(1, 1);
    int i = 0;
    for (int id : c.tavolo) {
      // Fills a row of COLONNE columns before moving on: card i goes to column i % COLONNE + 1,
      // row i / COLONNE + 1.
      h.metti(i % COLONNE + 1, i / COLONNE + 1, id);
      ++i;
    }
    // Needs only the table and the card, with no hand or view.
    const RisposteUmano r = risposte_presa(h.s.tavolo, c.carta);
    EXPECT_EQ(r.uguale_possibile, c.uguale);
    EXPECT_EQ(r.somma_possibile, !c.prima_somma.empty());
    EXPECT_EQ(std::vector<int>(r.prima_somma.begin(), r.prima_somma.end()), c.prima_somma);
  }
}

// Seat 2 to play with four cards a hand, some played by every seat, and a
// three on the table since the deal: seen, but never in a hand.
void con_carte_giocate(Banco& b) {
  // B(3) and D(7) lie on the table, so they count as neither held nor played.
  b.tavolo({B(3), D(7)});
  b.mano(1, {G(S(3)), G(C(10)), D(1), D(2)})
      .mano(2, {D(3), C(3), G(S(7)), D(10)})
      .mano(3, {G(C(7)), G(C(1)), C(2), C(4)})
      .mano(4, {G(D(4)), B(1), B(2), B(4)});
}

TEST(MemoriaCarte, CountsOwnAndPlayedCardsOnly) {
  Banco b(2, 4);
  con_carte_giocate(b);
  struct Caso {
    int r, in_mano, uscite, posto;  // posto: where Carte_In_dorsov leaves posto_scelto
  };
  for (const Caso& c :
       {Caso{3, 2, 1, 2}, Caso{10, 1, 1, 4}, Caso{7, 0, 2, 99}, Caso{4, 0, 1, 99},
        Caso{1, 0, 1, 99}, Caso{5, 0, 0, 99}, Caso{11, 0, 0, 99}, Caso{13, 0, 0, 99}}) {
    SCOPED_TRACE(c.r);
    Pensiero& p = b.pensa();
    // Sentinel value: it survives only when no slot holds the rank.
    p.posto_scelto = 99;
    EXPECT_EQ(Carte_In_dorsov(p, c.r), c.in_mano);
    EXPECT_EQ(p.posto_scelto, c.posto);
    EXPECT_EQ(Carte_Uscite(p.v, c.r), c.uscite);
  }
}

TEST(MemoriaCarte, BulkCountsAgreeAndLeavePostoAlone) {
  // Fixed seed, so the 300 random states repeat on every run.
  std::mt19937_64 gen(5);
  for (int prova = 0; prova < 300; ++prova) {
    Banco b;
    stato_a_caso(b, gen);
    // Indexed by rank 1 to 10; index 0 is left unused.
    std::array<int, 11> in_mano{}, uscite{};
    Pensiero& p = b.pensa();
    p.posto_scelto = 42;
    // Fills both tables in one pass, and each rank must match the single-rank counts.
    Conta_Carte(p.v, in_mano, uscite);
    for (int r = 1; r <= 10; ++r) {
      ASSERT_EQ(in_mano[r], Carte_In_dorsov(p, r)) << prova << " rank " << r;
      ASSERT_EQ(uscite[r], Carte_Uscite(p.v, r)) << prova << " rank " << r;
    }
  }
}

// The view is all a computer player may know: its own hand, the table, and
// the cards played from every hand, whoever played them.
TEST(Vista, ShowsTheSeatsOwnHandTheTableAndThePlayedCardsOnly) {
  Banco b(2, 4);
  con_carte_giocate(b);
  const Vista v = vista_di(b.s, 2);
  EXPECT_EQ(v.seggio, 2);
  // No name is set on this Banco, so seat 2 carries the one given by default.
  EXPECT_EQ(v.nome, "Matteo");
  EXPECT_EQ(v.carta(1), D(3));
  EXPECT_TRUE(v.giocato(3));
  EXPECT_EQ(v.tavolo, b.s.tavolo);
  // 3 + 7, the two table cards.
  EXPECT_EQ(v.somma_tavolo, 10);
  std::vector<int> uscite;
  // Scans ids in ascending order, so the expected list follows card ids. The table cards and the
  // other seats' unplayed cards are absent.
  for (int id = 1; id <= NUM_CARTE; ++id)
    if (v.uscite[id]) uscite.push_back(id);
  EXPECT_EQ(uscite, (std::vector<int>{D(4), C(1), C(7), C(10), S(3), S(7)}));
}

}  // namespace
}  // namespace cartavolo
