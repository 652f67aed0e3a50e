// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/nomi_carte.h"

#include "model/carte.h"
#include "model/testi.h"

namespace cartavolo {

std::string nome_carta(int id) {
  if (id < 1 || id > NUM_CARTE) return {};
  // The rank word, " di ", then the suit word; both tables leave element 0 empty, so lookups start
  // at 1.
  return std::string(testi::NOMI_VALORI[valore(id)]) + testi::DI + testi::NOMI_SEMI[seme(id)];
}

}  // namespace cartavolo
