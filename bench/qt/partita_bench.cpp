// SPDX-License-Identifier: GPL-3.0-or-later
// A whole match through the real windows, offscreen: the table and the score
// window painted at 1920 x 1080 from the name panel to "Nuova Partita", with
// seat 1 played by the simulator's scripted seat and every pause on the
// headless clock. It gives the peak memory of a match without its minutes.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "game/partita.h"
#include "game/seggi.h"
#include "game/seggio_copione.h"
#include "game/stadi_partita.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "platform/qt/immagini_svg.h"
#include "scoring/qt/finestra_punteggio_qt.h"
#include "scoring/mostra_punteggio.h"
#include "scoring/risultato.h"
#include "table/ascoltatori_tavolo.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "table/qt/pannello_partner_qt.h"
#include "table/pressione.h"

namespace cartavolo {
namespace {

// Plays one match; returns the hands played.
int partita(ImmaginiSvg& immagini, std::uint64_t seme) {
  FinestraTavolo finestra(immagini);
  CicloVirtuale ciclo;
  SuoniMuti suoni;
  CasualeSeme casuale(seme), mazzo(seme + 1);
  Contesto ctx(Piattaforma{finestra.superficie(), ciclo, suoni, finestra, casuale, mazzo});
  SeggioCopione copione(ctx);
  Seggi seggi(ctx, copione);
  AscoltatoriTavolo tavolo(ctx);
  FinestraPunteggio punteggio(immagini, ctx.s);
  FoglioInAscolto foglio(punteggio);
  Iscrizione ascolto_foglio(ctx.eventi, foglio);
  collega_pannello(finestra, ctx);
  auto* pannello = qobject_cast<PannelloPartner*>(finestra.controllo(Controllo::partner));
  StadiPartita stadi;
  int mani = 0;
  stadi.mostra_punteggio = [&](Contesto& c) {
    ++mani;
    mostra_punteggio(c, punteggio);
  };
  stadi.chiudi_punteggio = [&punteggio](Contesto&) { punteggio.scarica(); };
  int pannelli = 0;
  std::function<void()> utente = [&] {
    Stato& s = ctx.s;
    QWidget* annuncio = finestra.controllo(Controllo::ok_continua);
    if (punteggio.isVisible() && !s.scelta_score) {
      QAction* continua = punteggio.voce_continua();
      (continua->isEnabled() ? continua : punteggio.voce_nuova_partita())->trigger();
    } else if (pannello->isVisible()) {
      if (++pannelli == 2) throw Uscita{};
      pannello->opzione(1)->click();
      pannello->ok()->click();
    } else if (annuncio->isVisible()) {
      qobject_cast<QPushButton*>(annuncio)->click();
    } else if (s.fase == Fase::mazzo) {
      Form_MouseDown(ctx, s.centro_x, s.centro_y);
    }
    ciclo.eventi.push_back(utente);
  };
  ciclo.eventi.push_back(utente);
  try {
    avvio(ctx, stadi);
  } catch (const Uscita&) {
  }
  return mani;
}

void BM_PartitaIntera(benchmark::State& stato) {
  ImmaginiSvg immagini;
  QString errore;
  if (!immagini.carica(QCoreApplication::applicationDirPath() + "/carte", errore)) {
    stato.SkipWithError(qPrintable(errore));
    return;
  }
  std::uint64_t seme = 1;
  int mani = 0;
  for (auto _ : stato) mani += partita(immagini, seme++);
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  stato.counters["peak_rss_MiB"] = uso.ru_maxrss / 1024.0;
  stato.counters["mani_a_partita"] = double(mani) / double(stato.iterations());
}
BENCHMARK(BM_PartitaIntera)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace cartavolo
