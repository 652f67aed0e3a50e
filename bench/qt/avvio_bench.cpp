// SPDX-License-Identifier: GPL-3.0-or-later
// The table window offscreen: from nothing to the dealt table (pictures read,
// window built, start-up, set-up and the whole deal painted; the pauses are on
// the headless clock, so only the work is timed), and the memory it takes.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>

#include "game/partita.h"
#include "game/stadi_di_base.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "platform/qt/immagini_svg.h"
#include "table/qt/finestra_tavolo_qt.h"

namespace cartavolo {
namespace {

void BM_AvvioFinoAlTavoloDato(benchmark::State& stato) {
  for (auto _ : stato) {
    ImmaginiSvg immagini;
    QString errore;
    if (!immagini.carica(QCoreApplication::applicationDirPath() + "/carte", errore)) {
      stato.SkipWithError(qPrintable(errore));
      return;
    }
    FinestraTavolo finestra(immagini);
    CicloVirtuale ciclo;
    SuoniMuti suoni;
    CasualeSeme casuale(1), mazzo(2);
    Contesto ctx(Piattaforma{finestra.superficie(), ciclo, suoni, finestra, casuale, mazzo});
    // The measure ends at the dealt table, where the hand would start.
    struct FinoAllaMano : StadiDiBase {
      void gioca_mano(Contesto&) override { throw Uscita{}; }
    } stadi;
    try {
      avvio(ctx, stadi);
    } catch (const Uscita&) {
    }
    benchmark::DoNotOptimize(finestra.superficie().immagine().constBits());
  }
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  stato.counters["peak_rss_MiB"] = uso.ru_maxrss / 1024.0;
}
BENCHMARK(BM_AvvioFinoAlTavoloDato)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace cartavolo

int main(int argc, char** argv) {
  // A full-HD offscreen screen, so that start-up asks no question; with
  // CARTAVOLO_BENCH_SCHERMO set, the screen the environment gives (an X server).
  if (qEnvironmentVariableIsEmpty("CARTAVOLO_BENCH_SCHERMO"))
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCHERMO_JSON);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
