// SPDX-License-Identifier: GPL-3.0-or-later
// How long one Campione decision takes, on one core: the views the computer
// players met in simulated hands (every stage of the hand, both variants),
// each decided once; the median and the worst decision are the counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/simulazione.h"
#include "players/campione.h"

namespace cartavolo {
namespace {

// Passes the turn on to a character, keeping the view it decided on.
class Annotatore : public Giocatore {
 public:
  Annotatore(Giocatore& giocatore, std::vector<Vista>& viste) : g_(giocatore), viste_(viste) {}
  Scelta gioca(const Vista& v) override {
    viste_.push_back(v);
    return g_.gioca(v);
  }

 private:
  Giocatore& g_;
  std::vector<Vista>& viste_;
};

std::vector<Vista> viste_di_mani(int variante, int mani) {
  ImpostazioniSim imp;
  imp.variante = variante;
  imp.estrazioni = std::make_unique<CasualeSeme>(11);
  imp.casuale_mazzo = std::make_unique<CasualeSeme>(12);
  Simulazione sim(std::move(imp));
  std::vector<Vista> viste;
  std::array<Giocatore*, 5>& g = sim.contesto().giocatori;
  Annotatore a2(*g[2], viste), a3(*g[3], viste), a4(*g[4], viste);
  g[2] = &a2;
  g[3] = &a3;
  g[4] = &a4;
  for (int i = 0; i < mani; ++i) sim.gioca_mano();
  return viste;
}

void decisione(benchmark::State& stato, int variante) {
  const std::vector<Vista> viste = viste_di_mani(variante, 20);
  const int iterazioni = static_cast<int>(stato.range(0));
  std::vector<double> ms;
  for (auto _ : stato) {
    ms.clear();
    for (std::size_t i = 0; i < viste.size(); ++i) {
      const auto inizio = std::chrono::steady_clock::now();
      const Scelta s = decidi_campione(viste[i], {iterazioni, i});
      benchmark::DoNotOptimize(s);
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio)
              .count());
    }
  }
  std::sort(ms.begin(), ms.end());
  stato.counters["decisions"] = static_cast<double>(ms.size());
  stato.counters["median_ms"] = ms[ms.size() / 2];
  stato.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  stato.counters["worst_ms"] = ms.back();
}

void BM_DecisioneCampione(benchmark::State& s) {
  decisione(s, 0);
}
void BM_DecisioneCampioneSenzaCarteInTavola(benchmark::State& s) {
  decisione(s, 2);
}
BENCHMARK(BM_DecisioneCampione)->Arg(1000)->Arg(4000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecisioneCampioneSenzaCarteInTavola)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cartavolo
