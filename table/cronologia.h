// SPDX-License-Identifier: GPL-3.0-or-later
// The hand's log: every play of the hand in course and of the one before, in
// the words the screen reader hears (annunci.h), oldest first. Each hand opens
// with its start ("Mano 2: tocca a Maria. Sul tavolo: ..."), then one line a
// play, a sweep within its play's line, and the last capturer's collection.
// A new hand drops the lines of the one before the previous.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/eventi.h"

namespace cartavolo {

struct Stato;

class Cronologia : public Ascoltatore {
 public:
  explicit Cronologia(const Stato& s) : s_(s) {}

  void su(const InizioMano& e) override;
  void su(const FineGiocata& e) override;
  void su(const RaccoltaFinale& e) override;

  // The lines kept, oldest first.
  const std::vector<std::string>& righe() const { return righe_; }
  // How many lines have been dropped from the front since the log began: a
  // view that shows the lines can tell what left and what came.
  long tolte() const { return tolte_; }

  // Told after every change.
  std::function<void()> al_cambio;

 private:
  void aggiungi(std::string riga);

  const Stato& s_;
  std::vector<std::string> righe_;
  // Where the hand in course begins in righe_.
  std::size_t inizio_mano_ = 0;
  long tolte_ = 0;
};

}  // namespace cartavolo
