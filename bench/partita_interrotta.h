// SPDX-License-Identifier: GPL-3.0-or-later
// A match cut short for the saved match's measures, its file on disk in a
// folder made under /tmp (a real disk, for the sync to count).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "storage/file_partita.h"
#include "tests/partita_simulata.h"

namespace cartavolo {

// A match stopped `giocate` plays into its third hand, its file on disk.
struct Interrotta : Ascoltatore {
  struct Basta {};

  explicit Interrotta(int giocate)
      : cartella(mkdtemp(modello)), partita(0, 4, cartella + "/" + FILE_PARTITA), resta(giocate) {
    partita.gioca_mano();
    partita.gioca_mano();
    Iscrizione i(partita.ctx().eventi, *this);
    try {
      partita.gioca_mano();
    } catch (const Basta&) {
    }
  }
  ~Interrotta() override { std::filesystem::remove_all(cartella); }
  void su(const FineGiocata&) override {
    if (--resta == 0) throw Basta{};
  }

  char modello[32] = "/tmp/cartavolo-bench-XXXXXX";
  std::string cartella;
  prova::PartitaSimulata partita;
  int resta;
};

}  // namespace cartavolo
