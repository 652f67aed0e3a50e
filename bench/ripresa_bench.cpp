// SPDX-License-Identifier: GPL-3.0-or-later
// The saved match: writing it after a play (taken from the state, replaced
// whole on disk with its sync), and taking it up at start-up (read, checked,
// put back into the state, the hand's table repainted and the seat to play
// told), in a match's third hand; the table is not painted here (see
// bench/qt/ripresa_bench.cpp).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/partita_interrotta.h"
#include "table/tavola_ripresa.h"

namespace cartavolo {
namespace {

void BM_SalvaDopoGiocata(benchmark::State& stato) {
  Interrotta m(17);
  for (auto _ : stato) m.partita.salvataggio.su(FineGiocata{});
  stato.counters["bytes"] =
      static_cast<double>(std::filesystem::file_size(m.cartella + "/" + FILE_PARTITA));
}
BENCHMARK(BM_SalvaDopoGiocata)->Unit(benchmark::kMicrosecond);

void BM_Riprendi(benchmark::State& stato) {
  Interrotta m(17);
  const std::string percorso = m.cartella + "/" + FILE_PARTITA;
  prova::PartitaSimulata gioco(0, 1, "", false);
  for (auto _ : stato) {
    const std::optional<PartitaSalvata> p = carica_partita(percorso);
    gioco.salvataggio.rimetti_partita(*p);
    dipingi_tavola_ripresa(gioco.ctx(), gioco.salvataggio.carte_scopa());
    benchmark::DoNotOptimize(gioco.ctx().s.giocate);
  }
}
BENCHMARK(BM_Riprendi)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cartavolo
