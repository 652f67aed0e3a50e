// SPDX-License-Identifier: GPL-3.0-or-later
// The match kept on disk as it goes: after every completed play and after
// "Continua" the saved match is replaced whole, so that closing or killing
// the program loses at most the play in progress. A match closed with
// "Nuova Partita" leaves nothing behind. At start-up the saved match is
// offered before the panel, and put back on Sì.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/partita.h"
#include "model/eventi.h"
#include "storage/partita_salvata.h"
#include "storage/scrittore_registro.h"

namespace cartavolo {

struct Contesto;
class FoglioPunteggio;

class Salvataggio : public Ascoltatore {
 public:
  // `foglio`, when given, gets back the rows of the hands already scored.
  // With an empty `percorso` the match is followed but nothing is written.
  Salvataggio(Contesto& ctx, std::string percorso, FoglioPunteggio* foglio = nullptr);

  void su(const InizioMano& e) override;
  void su(const Scopa& e) override;
  void su(const FineGiocata& e) override;
  void su(const PuntiDellaMano& e) override;
  void su(const ProssimaMano& e) override;
  void su(const FinePartita& e) override;

  // The question at start-up. Sì puts the saved match back into the state and
  // says where it goes on; No removes it. Nothing is asked without one.
  Ripresa offri();
  // Puts `p` back: the state, the score rows, the sweep cards.
  Ripresa rimetti_partita(const PartitaSalvata& p);

  // Each team's sweep cards in the hand in play (elements 1 and 2).
  const std::array<std::vector<int>, 3>& carte_scopa() const { return scope_; }
  // What would be saved now, after a play or between hands.
  PartitaSalvata partita(Momento momento) const;
  const std::string& percorso() const { return percorso_; }

  // The match's record, when it is kept: the saved match names it, and a
  // match put back goes on in it.
  ScrittoreRegistro* registro = nullptr;

 private:
  Contesto& ctx_;
  std::string percorso_;
  FoglioPunteggio* foglio_;
  std::vector<RigaSalvata> righe_;
  std::array<std::vector<int>, 3> scope_;
};

}  // namespace cartavolo
