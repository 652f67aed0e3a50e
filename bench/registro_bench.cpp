// SPDX-License-Identifier: GPL-3.0-or-later
// The match records: a whole match to 11 played headless and recorded as the
// game records it (each step's lines appended and synced), and the same
// record read and replayed. Counters give the record's size per match and per
// hand, and the time each recorded line costs the play.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "game/registro_simulato.h"
#include "game/riproduzione.h"
#include "storage/file_testo.h"

namespace cartavolo {
namespace {

struct Cartella {
  Cartella() {
    char modello[] = "/tmp/cartavolo-bench-XXXXXX";
    percorso = ::mkdtemp(modello);
  }
  ~Cartella() { std::filesystem::remove_all(percorso); }
  std::string percorso;
};

void BM_PartitaRegistrata(benchmark::State& stato) {
  Cartella cartella;
  double byte = 0, mani = 0, righe = 0;
  std::uint64_t seme = 1;
  for (auto _ : stato) {
    const RegistroSimulato p = registra_partita_simulata(seme++, 0, cartella.percorso);
    std::string testo;
    leggi_file(p.registro, testo);
    byte += static_cast<double>(testo.size());
    mani += p.mani;
    for (char c : testo) righe += c == '\n';
  }
  const double n = static_cast<double>(stato.iterations());
  stato.counters["bytes_per_match"] = byte / n;
  stato.counters["bytes_per_hand"] = byte / mani;
  stato.counters["hands_per_match"] = mani / n;
  stato.counters["seconds_per_line"] =
      benchmark::Counter(righe, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PartitaRegistrata)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Riproduzione(benchmark::State& stato) {
  Cartella cartella;
  const RegistroSimulato p = registra_partita_simulata(1, 0, cartella.percorso);
  std::string testo, errore;
  leggi_file(p.registro, testo);
  for (auto _ : stato) {
    const auto partita = leggi_registro(testo, errore);
    benchmark::DoNotOptimize(riproduci(*partita).identica);
  }
}
BENCHMARK(BM_Riproduzione)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cartavolo
