// SPDX-License-Identifier: GPL-3.0-or-later
// TEMPORARY: stands in for the search until it is written, so that the seats
// and their thread can be built and tried. It thinks for a while (a tenth of
// a millisecond per iteration: 400 ms at the default 4000), looking at
// `fermati` every few milliseconds, then plays as Carlo would on the same
// view with a generator seeded from `seme`. To be removed with the search.
#include <chrono>
#include <thread>

#include "model/testi.h"
#include "players/campione.h"
#include "players/turno_computer.h"

namespace cartavolo {

Scelta decidi_campione(const Vista& vista, const OpzioniCampione& opzioni,
                       const std::atomic<bool>* fermati) {
  using namespace std::chrono;
  const auto fine = steady_clock::now() + microseconds(100LL * opzioni.iterazioni);
  while (steady_clock::now() < fine && !(fermati && fermati->load())) {
    const auto resto = fine - steady_clock::now();
    std::this_thread::sleep_for(std::min<steady_clock::duration>(resto, milliseconds(5)));
  }
  Vista come_carlo = vista;
  come_carlo.nome = testi::CARLO;
  CasualeSeme casuale(opzioni.seme);
  Opzioni liste;
  return gioco2(come_carlo, casuale, liste);
}

}  // namespace cartavolo
