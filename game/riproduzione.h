// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded match played again headless: each hand from its recorded dealer,
// deck and random numbers, seat 1 making its recorded plays and the computer
// players deciding afresh, every line the replay gives compared with the
// record's.
#pragma once

#include <string>

#include "storage/registro_partita.h"

namespace cartavolo {

struct EsitoReplica {
  bool identica = true;
  int mani = 0;   // hands replayed, the last maybe in part
  int righe = 0;  // lines reproduced
  // At the first difference: the record's line number and the two lines (the
  // replayed one empty when the replay gave none there).
  int numero_riga = 0;
  std::string registrata;
  std::string rigiocata;
};

EsitoReplica riproduci(const PartitaRegistrata& partita);

}  // namespace cartavolo
