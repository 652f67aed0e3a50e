// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/seggio_campione.h"

#include <utility>

#ifdef __linux__
#include <pthread.h>
#endif

#include "platform/contesto.h"

namespace cartavolo {

SeggioCampione::SeggioCampione(Contesto& ctx, Ricerca ricerca)
    : ctx_(ctx), ricerca_(std::move(ricerca)) {}

SeggioCampione::~SeggioCampione() {
  ferma();
}

void SeggioCampione::prepara(const Vista& vista) {
  ferma();
  avvia(vista, seme_intero(ctx_.p.casuale));
}

void SeggioCampione::avvia(const Vista& vista, std::uint64_t seme) {
  auto lavoro = std::make_unique<Lavoro>();
  lavoro->vista = vista;
  lavoro->opzioni.seme = seme;
  Lavoro* l = lavoro.get();
  // The wake-up is the last thing the thread does: once the game's thread
  // sees `pronto`, the move and any error are there to read.
  l->filo = std::thread([l, ricerca = ricerca_, sveglia = ctx_.p.ciclo.sveglia()] {
#ifdef __linux__
    // Named for whoever looks at the process: a debugger, /proc, the tests.
    pthread_setname_np(pthread_self(), "campione");
#endif
    try {
      l->scelta = ricerca(l->vista, l->opzioni, &l->fermati);
    } catch (...) {
      l->errore = std::current_exception();
    }
    l->pronto.store(true, std::memory_order_release);
    sveglia();
  });
  lavoro_ = std::move(lavoro);
}

void SeggioCampione::ferma() {
  if (!lavoro_) return;
  lavoro_->fermati.store(true);
  lavoro_->filo.join();
  lavoro_.reset();
}

Scelta SeggioCampione::gioca(const Vista& vista) {
  if (!lavoro_ || !(lavoro_->vista == vista)) {
    // Not announced on this view (a hand taken up, a caller of its own): the
    // seed already drawn for this play serves, so that each play draws one.
    const std::uint64_t seme = lavoro_ ? lavoro_->opzioni.seme : seme_intero(ctx_.p.casuale);
    ferma();
    avvia(vista, seme);
  }
  Lavoro& l = *lavoro_;
  try {
    ctx_.p.ciclo.attendi([&l] { return l.pronto.load(std::memory_order_acquire); });
  } catch (...) {
    ferma();
    throw;
  }
  l.filo.join();
  const std::unique_ptr<Lavoro> fatto = std::move(lavoro_);
  if (fatto->errore) std::rethrow_exception(fatto->errore);
  return fatto->scelta;
}

}  // namespace cartavolo
