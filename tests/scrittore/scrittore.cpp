// SPDX-License-Identifier: GPL-3.0-or-later
// cartavolo_scrittore FOLDER FIRST: writes the settings and appends a
// statistics record in FOLDER with the game's own writers, step after step
// from FIRST, until it is killed. Reports on stdout, unbuffered: "P" once
// ready, then "I n" when the settings of step n are written and "S n" when its
// record is.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "storage/impostazioni.h"
#include "storage/statistiche.h"
#include "tests/scrittore/versioni.h"

using namespace cartavolo;

namespace {

void riporta(const std::string& riga) {
  const std::string r = riga + "\n";
  if (::write(STDOUT_FILENO, r.data(), r.size()) != static_cast<ssize_t>(r.size())) std::_Exit(3);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cartavolo_scrittore FOLDER FIRST\n");
    return 2;
  }
  PiattaformaHeadless ph;
  Piattaforma p = ph.piattaforma();
  Contesto ctx(
      Piattaforma{p.superficie, p.ciclo, p.suoni, p.finestra, p.casuale, p.casuale_mazzo, argv[1]});
  riporta("P");
  for (long n = std::atol(argv[2]);; ++n) {
    scrittore::metti_versione(ctx.s, n);
    if (!Set_Write(ctx)) return 1;
    riporta("I " + std::to_string(n));
    if (!registrazione_partita(ctx)) return 1;
    riporta("S " + std::to_string(n));
  }
}
