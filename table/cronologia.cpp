// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/cronologia.h"

#include "table/annunci.h"

namespace cartavolo {

void Cronologia::su(const InizioMano& e) {
  const auto fine_precedente = righe_.begin() + static_cast<std::ptrdiff_t>(inizio_mano_);
  righe_.erase(righe_.begin(), fine_precedente);
  tolte_ += static_cast<long>(inizio_mano_);
  inizio_mano_ = righe_.size();
  aggiungi(frase_inizio_mano(s_, e));
}

void Cronologia::su(const FineGiocata& e) {
  aggiungi(frase_giocata(s_, e));
}

void Cronologia::su(const RaccoltaFinale& e) {
  if (!e.carte.empty()) aggiungi(frase_raccolta(s_, e));
}

void Cronologia::aggiungi(std::string riga) {
  righe_.push_back(std::move(riga));
  // The callback is optional and is checked before each call.
  if (al_cambio) al_cambio();
}

}  // namespace cartavolo
