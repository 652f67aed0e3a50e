// SPDX-License-Identifier: GPL-3.0-or-later
// Hands by the thousand, both variants, every dealer, the computer players'
// names shuffled among the seats at every hand: after every play the deck is
// whole, no slot is played twice, the captures obey the rules and the grid's
// counts agree with the grid; at the end of every hand the points are those of
// the cards each team was seen to take. A short run by default; set
// CARTAVOLO_MARATONA to a number of hands (100000) for the long one, best in
// the sanitizer build (tools/prova_sanitizzata.sh --lunga).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "game/simulazione.h"
#include "tests/sorvegliante.h"

namespace cartavolo {
namespace {

constexpr long MANI_PREDEFINITE = 2000;
constexpr int MANI_PER_TAVOLA = 10;  // hands played on one simulated table

long mani_richieste() {
  const char* v = std::getenv("CARTAVOLO_MARATONA");
  if (v == nullptr || *v == '\0') return MANI_PREDEFINITE;
  char* fine = nullptr;
  const long n = std::strtol(v, &fine, 10);
  return *fine == '\0' && n > 0 ? n : MANI_PREDEFINITE;
}

TEST(Maratona, HandsOfBothVariantsWithShuffledNamesKeepEveryInvariant) {
  const long richieste = mani_richieste();
  std::array<std::string, 3> nomi{"Matteo", "Maria", "Carlo"};
  long giocate = 0, mani = 0;
  const auto inizio = std::chrono::steady_clock::now();
  for (long tavola = 0; mani < richieste && !::testing::Test::HasFailure(); ++tavola) {
    // Every table its own seeds: a failure names the table to replay.
    std::mt19937_64 gen(static_cast<std::uint64_t>(tavola));
    ImpostazioniSim imp;
    imp.variante = tavola % 2 == 0 ? 0 : 2;
    imp.cartaio = static_cast<int>(tavola / 2 % 4) + 1;
    imp.estrazioni = std::make_unique<CasualeSeme>(gen());
    imp.casuale_mazzo = std::make_unique<CasualeSeme>(gen());
    Simulazione sim(std::move(imp));
    Stato& s = sim.contesto().s;
    prova::Sorvegliante sorvegliante;
    sorvegliante.sorveglia(sim.contesto());
    for (int m = 0; m < MANI_PER_TAVOLA && mani < richieste; ++m, ++mani) {
      std::shuffle(nomi.begin(), nomi.end(), gen);
      std::copy(nomi.begin(), nomi.end(), s.nomi.begin() + 2);
      sorvegliante.contesto = "table " + std::to_string(tavola);
      const PuntiMano punti = sim.gioca_mano();
      const PuntiMano attesi = sorvegliante.controlla_fine_mano(s);
      EXPECT_EQ(punti.coppia1, attesi.coppia1) << sorvegliante.contesto << " hand " << m;
      EXPECT_EQ(punti.coppia2, attesi.coppia2) << sorvegliante.contesto << " hand " << m;
      if (sorvegliante.guasti > 0) break;
    }
    EXPECT_EQ(sorvegliante.finite, sorvegliante.mani);
    giocate += sorvegliante.giocate;
  }
  const double secondi =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
  EXPECT_EQ(mani, richieste);
  std::printf("[ maratona ] %ld hands, %ld plays, %.1f s, %.0f hands per second\n", mani, giocate,
              secondi, secondi > 0 ? mani / secondi : 0.0);
  RecordProperty("hands", std::to_string(mani));
  RecordProperty("hands_per_second", std::to_string(secondi > 0 ? mani / secondi : 0.0));
}

}  // namespace
}  // namespace cartavolo
