// SPDX-License-Identifier: GPL-3.0-or-later
// Whole hands per second, as `cartavolo-sim --hands` plays them: the deal, the
// four seats deciding (three computer players and the scripted seat 1), every
// move and the scoring, on the headless platform.
#include <benchmark/benchmark.h>

#include "game/simulazione.h"

namespace cartavolo {
namespace {

void mani(benchmark::State& stato, int variante) {
  ImpostazioniSim imp;
  imp.variante = variante;
  imp.estrazioni = std::make_unique<CasualeSeme>(1);
  imp.casuale_mazzo = std::make_unique<CasualeSeme>(2);
  Simulazione sim(std::move(imp));
  long punti = 0;
  for (auto _ : stato) {
    const PuntiMano p = sim.gioca_mano();
    punti += p.coppia1 + p.coppia2;
  }
  benchmark::DoNotOptimize(punti);
  stato.counters["hands_per_second"] =
      benchmark::Counter(static_cast<double>(stato.iterations()), benchmark::Counter::kIsRate);
}

void BM_ManiClassiche(benchmark::State& s) {
  mani(s, 0);
}
void BM_ManiSenzaCarteInTavola(benchmark::State& s) {
  mani(s, 2);
}
BENCHMARK(BM_ManiClassiche);
BENCHMARK(BM_ManiSenzaCarteInTavola);

}  // namespace
}  // namespace cartavolo
