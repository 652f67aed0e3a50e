// SPDX-License-Identifier: GPL-3.0-or-later
// cartavolo_partita_scrittore FOLDER SEED: plays seeded simulated hands, hand
// after hand, keeping the saved match in FOLDER as the game keeps it, until
// it is killed. Reports on stdout, unbuffered: "P" once ready, then "G n"
// when the n-th save (from 0: after each play, and after each hand) is on disk.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "storage/file_partita.h"
#include "tests/partita_simulata.h"

using namespace cartavolo;

namespace {

void riporta(const std::string& riga) {
  const std::string r = riga + "\n";
  if (::write(STDOUT_FILENO, r.data(), r.size()) != static_cast<ssize_t>(r.size())) std::_Exit(3);
}

// Listens after the saved match: each save is whole on disk when it hears of it.
class Riporto : public Ascoltatore {
 public:
  void su(const FineGiocata&) override { riporta("G " + std::to_string(n_++)); }
  void su(const ProssimaMano&) override { riporta("G " + std::to_string(n_++)); }

 private:
  long n_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::uint64_t seme = std::strtoull(argv[2], nullptr, 10);
  prova::PartitaSimulata partita(prova::variante_di(seme), seme,
                                 std::string(argv[1]) + "/" + FILE_PARTITA);
  Riporto riporto;
  Iscrizione iscrizione(partita.ctx().eventi, riporto);
  riporta("P");
  for (;;) partita.gioca_mano();
}
