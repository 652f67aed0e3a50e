// SPDX-License-Identifier: GPL-3.0-or-later
// A whole match headless, played the way the game's loop plays it (each hand
// numbered, scored and told to the listeners) and recorded into a folder as
// the game records its own: for the tests and benchmarks of the records.
#pragma once

#include <cstdint>
#include <string>

namespace cartavolo {

struct RegistroSimulato {
  std::string registro;  // the record's path; empty when none could be written
  int mani = 0;
};

// The match to 11 of `seme`: the draws and the shuffles seeded from it, the
// dealer turning with the hands, seat 1 scripted; the opponents searching
// with `iterazioni_campioni` playouts, or playing their characters with 0.
RegistroSimulato registra_partita_simulata(std::uint64_t seme, int variante,
                                          const std::string& cartella,
                                          int iterazioni_campioni = 0);

}  // namespace cartavolo
