// SPDX-License-Identifier: GPL-3.0-or-later
// The table while a hand is played, offscreen on a 1920 x 1080 screen: one
// frame of the capture slide (the card painted lower, the strip it left wiped,
// the cloth repainted), a card face's first rendering, and a press on a hand
// card up to that card shown at the played-card spot on the cloth.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "game/misure.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "platform/qt/immagini_svg.h"
#include "model/colori.h"
#include "table/durate.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "table/layout.h"
#include "table/pressione.h"
#include "bench/qt/tavolo_qt_bench.h"

namespace cartavolo {
namespace {

void BM_FotogrammaScivolata(benchmark::State& stato) {
  Tavolo t;
  const Stato& s = t.ctx.s;
  const double w = s.larghezza_carta, h = s.altezza_carta;
  const Rettangolo spot = layout::carta_giocata(s);
  SuperficieQt& sup = t.finestra.superficie();
  QWidget* panno = t.finestra.centralWidget();
  // A frame at 60 per second carries five steps of 2 units.
  const double passo = durate::passo_scivolata * durate::passi_al_secondo /
                       durate::fotogrammi_al_secondo;
  double top = spot.top - 0.9 * h;
  for (auto _ : stato) {
    const double prima = top;
    top = top + passo >= spot.top ? spot.top - 0.9 * h : top + passo;
    sup.dipingi(17, spot.left, top, w, h);
    sup.riempi(spot.left - 1, prima, spot.left + w + 1, top, colori::panno);
    panno->repaint(QRect(qRound(spot.left) - 1, qRound(std::min(prima, top)) - 1,
                         qRound(w) + 3, qRound(h + std::abs(top - prima)) + 3));
  }
  stato.counters["fotogrammi_al_secondo"] =
      benchmark::Counter(static_cast<double>(stato.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FotogrammaScivolata)->Unit(benchmark::kMicrosecond);

// A card face first needed at the table's card size, at device pixel ratio 1
// and 2: its file parsed and rendered, as when a dropped rendering comes back.
void BM_PrimaResaCarta(benchmark::State& stato) {
  Tavolo t;
  const qreal rapporto = static_cast<qreal>(stato.range(0));
  const QSize d(qRound(t.ctx.s.larghezza_carta * rapporto),
                qRound(t.ctx.s.altezza_carta * rapporto));
  int carta = 0;
  for (auto _ : stato) {
    ImmaginiSvg svg = Tavolo::immagini();
    benchmark::DoNotOptimize(svg.immagine(carta % 40 + 1, d).constBits());
    ++carta;
  }
  stato.counters["px"] = d.width() * d.height();
}
BENCHMARK(BM_PrimaResaCarta)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_PressioneFinoAllaCartaGiocata(benchmark::State& stato) {
  Tavolo t;
  Stato& s = t.ctx.s;
  t.finestra.alla_pressione = [&t](QPointF p) { Form_MouseDown(t.ctx, p.x(), p.y()); };
  QWidget* panno = t.finestra.centralWidget();
  const Rettangolo carta = layout::carta_mano(s, 1, 5);
  const QPointF dove(carta.left + s.larghezza_carta / 4, carta.top + s.altezza_carta / 2);
  for (auto _ : stato) {
    stato.PauseTiming();
    for (int slot = 1; slot <= 9; ++slot) s.mani(slot, 1) = static_cast<std::uint8_t>(slot + 10);
    s.turno = 1;
    s.fase = Fase::gioco1;
    s.blocco_scelta = false;
    s.carta_giocata = 0;
    stato.ResumeTiming();
    QMouseEvent premuto(QEvent::MouseButtonPress, dove, panno->mapToGlobal(dove), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panno, &premuto);
    // The repaint the press asked for, as the next turn of the event loop does it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    panno->repaint();
    benchmark::DoNotOptimize(s.carta_giocata);
  }
}
BENCHMARK(BM_PressioneFinoAllaCartaGiocata)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cartavolo
