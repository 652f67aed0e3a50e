// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a saved match up on the real table, offscreen on a 1920 x 1080
// screen: the file read and checked, the match put back into the state and
// the whole table painted from it, up to the window repainted.
#include <benchmark/benchmark.h>

#include "bench/partita_interrotta.h"
#include "bench/qt/tavolo_qt_bench.h"
#include "game/salvataggio.h"
#include "table/tavola_ripresa.h"

namespace cartavolo {
namespace {

void BM_RipresaSulTavolo(benchmark::State& stato) {
  Interrotta m(17);
  const std::string percorso = m.cartella + "/" + FILE_PARTITA;
  Tavolo t;
  Salvataggio salvataggio(t.ctx, "");
  QWidget* panno = t.finestra.centralWidget();
  for (auto _ : stato) {
    const std::optional<PartitaSalvata> p = carica_partita(percorso);
    salvataggio.rimetti_partita(*p);
    dipingi_tavola_ripresa(t.ctx, salvataggio.carte_scopa());
    panno->repaint();
  }
}
BENCHMARK(BM_RipresaSulTavolo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cartavolo
