// SPDX-License-Identifier: GPL-3.0-or-later
// The capture rules, the combination table and the card memory.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "players/combinazioni.h"
#include "players/memoria_carte.h"
#include "players/regole_presa.h"
#include "tests/tavolo_prova.h"

namespace cartavolo {
namespace {

using namespace prova;

TEST(Combinazioni, EntriesListThePositionsOfTheSetBits) {
  Trova_Combinazioni();
  struct Caso {
    int n;
    const char* voce;
  };
  for (const Caso& c : {Caso{1, "10000000"}, Caso{2, "02000000"}, Caso{3, "12000000"},
                        Caso{6, "02300000"}, Caso{10, "02040000"}, Caso{128, "00000008"},
                        Caso{170, "02040608"}, Caso{255, "12345678"}}) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(combinazioni(c.n), c.voce);
  }
  for (int n = 1; n <= 255; ++n) {
    const std::string& voce = combinazioni(n);
    ASSERT_EQ(voce.size(), 8u) << n;
    for (int p = 1; p <= 8; ++p)
      EXPECT_EQ(voce[p - 1], (n >> (p - 1) & 1) ? '0' + p : '0') << n << " position " << p;
  }
  EXPECT_EQ(combinazioni(0), "");
  EXPECT_EQ(combinazioni(256), "");
}

// The search reads subsets by bits; it must select what the table spells.
TEST(Combinazioni, SubsetIdsAgreeWithTheTable) {
  Banco b(1, 1);
  b.tavolo({D(1), C(1), B(1), S(1), D(2), C(2), B(2), S(2)});
  b.s.valore_giocata = 8;
  carte_minori(b.ctx);
  ASSERT_EQ(b.s.num_da_prendere, 8);
  for (int f = 1; f <= 255; ++f) {
    std::vector<int> dalla_tabella;
    for (char d : combinazioni(f))
      if (d != '0') dalla_tabella.push_back(b.s.carte_mossa[d - '0']);
    std::array<int, 8> ids{};
    const int n = ids_sottoinsieme(b.s, f, ids);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + n), dalla_tabella) << f;
  }
}

struct Uguale {
  int posto, carta;
  bool operator==(const Uguale&) const = default;
};
struct Somma {
  int ordinale, posto;
  std::vector<int> carte;
  bool operator==(const Somma&) const = default;
};

std::vector<Uguale> uguali(const Stato& s) {
  std::vector<Uguale> v;
  for (const OpzioneUguale& o : s.opzioni.uguali) v.push_back({o.posto, o.carta});
  return v;
}
std::vector<Somma> somme(const Stato& s) {
  std::vector<Somma> v;
  for (const OpzioneSomma& o : s.opzioni.somme)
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
    Banco b(2, static_cast<int>(c.mano.size()));
    for (const Posto& p : c.tavolo) b.metti(p.c, p.r, p.id);
    int slot = 0;
    for (int id : c.mano) b.s.mani(++slot, 2) = static_cast<std::uint8_t>(id);
    cerca_prese(b.ctx);
    EXPECT_EQ(uguali(b.s), c.uguali);
    EXPECT_EQ(somme(b.s), c.somme);
  }
}

TEST(RegolePresa, EightLowerCardsAreAllSearchedNineAreNot) {
  Banco b(2, 1);
  b.tavolo({D(1), C(1), B(1), S(1), D(2), C(2), B(2), S(2)}).mano(2, {D(8)});
  cerca_prese(b.ctx);
  const auto trovate = somme(b.s);
  ASSERT_EQ(trovate.size(), 31u);  // 2+2+2+2, 1+1+2+2+2 (24 ways), 1+1+1+1+2+2 (6 ways)
  EXPECT_EQ(trovate.front(), (Somma{1, 1, {D(1), C(1), B(1), S(1), D(2), C(2)}}));
  EXPECT_EQ(trovate.back(), (Somma{31, 1, {D(2), C(2), B(2), S(2)}}));

  b.metti(1, 3, D(3));
  cerca_prese(b.ctx);
  EXPECT_TRUE(b.s.opzioni.somme.empty());
}

TEST(RegolePresa, HumanGetsAnswersAndTheFirstSubset) {
  Banco b(1, 1);
  b.tavolo({C(7), D(3), B(4)});
  b.s.carta_giocata = S(7);
  b.s.valore_giocata = 7;
  b.s.posto_scelto = 1;
  carta_uguale(b.ctx);
  EXPECT_TRUE(b.s.uguale_possibile);
  EXPECT_EQ(b.s.num_da_prendere, 1);
  EXPECT_TRUE(b.s.opzioni.uguali.empty());
  carte_minori(b.ctx);
  EXPECT_EQ(b.s.num_da_prendere, 2);
  EXPECT_EQ(b.s.somma_scelta, 7);
  EXPECT_EQ(combina(b.ctx), 3);
  EXPECT_TRUE(b.s.somma_possibile);
  EXPECT_TRUE(b.s.opzioni.somme.empty());
  std::array<int, 8> ids{};
  ASSERT_EQ(ids_sottoinsieme(b.s, 3, ids), 2);
  EXPECT_EQ(ids[0], D(3));
  EXPECT_EQ(ids[1], B(4));

  struct Caso {
    const char* nome;
    std::vector<int> tavolo;
    int carta;
    bool uguale;
    int f;  // 0: no sum
    std::vector<int> presa;
  };
  for (const Caso& c : std::vector<Caso>{
           {"1 2 3 is the first", {D(1), D(2), D(3), D(4)}, C(6), false, 7, {D(1), D(2), D(3)}},
           {"eight lower cards",
            {D(1), C(1), B(1), S(1), D(2), C(2), B(2), S(2)},
            D(8),
            false,
            63,
            {D(1), C(1), B(1), S(1), D(2), C(2)}},
           {"nine lower cards",
            {D(1), C(1), B(1), S(1), D(2), C(2), B(2), S(2), D(3)},
            D(8),
            false,
            0,
            {}},
           {"no lower cards", {D(8), D(9)}, C(7), false, 0, {}},
           {"kings are never lower", {D(10), C(4), C(6)}, S(10), true, 3, {C(4), C(6)}},
       }) {
    SCOPED_TRACE(c.nome);
    Banco h(1, 1);
    int i = 0;
    for (int id : c.tavolo) {
      h.metti(i % COLONNE + 1, i / COLONNE + 1, id);
      ++i;
    }
    h.s.carta_giocata = c.carta;
    h.s.valore_giocata = valore(c.carta);
    h.s.posto_scelto = 1;
    carta_uguale(h.ctx);
    EXPECT_EQ(h.s.uguale_possibile, c.uguale);
    carte_minori(h.ctx);
    EXPECT_EQ(combina(h.ctx), c.f);
    EXPECT_EQ(h.s.somma_possibile, c.f != 0);
    std::array<int, 8> presa{};
    const int n = ids_sottoinsieme(h.s, c.f, presa);
    EXPECT_EQ(std::vector<int>(presa.begin(), presa.begin() + n), c.presa);
  }
}

// cerca_prese reads the grid once and skips cards combina would not search;
// the lists must be those of the procedures called slot by slot.
TEST(RegolePresa, TurnSearchMatchesTheProceduresSlotBySlot) {
  std::mt19937_64 gen(11);
  int con_somme = 0, oltre = 0;
  for (int prova = 0; prova < 2000; ++prova) {
    Banco b;
    stato_a_caso(b, gen);
    Stato& s = b.s;
    s.opzioni.uguali.clear();
    s.opzioni.somme.clear();
    auto per_ogni_carta = [&s](auto&& fai) {
      for (s.posto_scelto = 1; s.posto_scelto <= s.carte_in_mano; ++s.posto_scelto) {
        if (s.mani(s.posto_scelto, s.turno) > GIOCATA) continue;
        s.carta_giocata = s.mani(s.posto_scelto, s.turno);
        s.valore_giocata = valore(s.carta_giocata);
        fai();
      }
    };
    per_ogni_carta([&] { carta_uguale(b.ctx); });
    per_ogni_carta([&] {
      carte_minori(b.ctx);
      combina(b.ctx);
    });
    const auto u = uguali(s);
    const auto m = somme(s);
    cerca_prese(b.ctx);
    ASSERT_EQ(uguali(s), u) << prova;
    ASSERT_EQ(somme(s), m) << prova;
    con_somme += !m.empty();
    oltre += s.tavolo(1, RIGHE + 1) != 0;
  }
  EXPECT_GT(con_somme, 500);
  EXPECT_GT(oltre, 20);
}

TEST(MemoriaCarte, CountsOwnAndPlayedCardsOnly) {
  Banco b(2, 4);
  // A three on the table since the deal is seen but never counted.
  b.tavolo({B(3), D(7)});
  b.mano(1, {G(S(3)), G(C(10)), D(1), D(2)})
      .mano(2, {D(3), C(3), G(S(7)), D(10)})
      .mano(3, {G(C(7)), G(C(1)), C(2), C(4)})
      .mano(4, {G(D(4)), B(1), B(2), B(4)});
  struct Caso {
    int r, in_mano, uscite, posto;  // posto: where Carte_In_dorsov leaves posto_scelto
  };
  for (const Caso& c :
       {Caso{3, 2, 1, 2}, Caso{10, 1, 1, 4}, Caso{7, 0, 2, 99}, Caso{4, 0, 1, 99},
        Caso{1, 0, 1, 99}, Caso{5, 0, 0, 99}, Caso{11, 0, 0, 99}, Caso{13, 0, 0, 99}}) {
    SCOPED_TRACE(c.r);
    b.s.posto_scelto = 99;
    EXPECT_EQ(Carte_In_dorsov(b.s, c.r), c.in_mano);
    EXPECT_EQ(b.s.posto_scelto, c.posto);
    EXPECT_EQ(Carte_Uscite(b.s, c.r), c.uscite);
  }
}

TEST(MemoriaCarte, BulkCountsAgreeAndLeavePostoAlone) {
  std::mt19937_64 gen(5);
  for (int prova = 0; prova < 300; ++prova) {
    Banco b;
    stato_a_caso(b, gen);
    std::array<int, 11> in_mano{}, uscite{};
    b.s.posto_scelto = 42;
    Conta_Carte(b.s, in_mano, uscite);
    EXPECT_EQ(b.s.posto_scelto, 42);
    for (int r = 1; r <= 10; ++r) {
      ASSERT_EQ(in_mano[r], Carte_In_dorsov(b.s, r)) << prova << " rank " << r;
      ASSERT_EQ(uscite[r], Carte_Uscite(b.s, r)) << prova << " rank " << r;
    }
  }
}

}  // namespace
}  // namespace cartavolo
