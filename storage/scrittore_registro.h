// SPDX-License-Identifier: GPL-3.0-or-later
// Records every match as it is played, a file of its own in a folder (the
// game's is partite/ in the user's data folder), keeping the newest
// TENUTE_REGISTRI. Each play is on disk once it ends: a match cut short by a
// crash is recorded up to its last whole play.
#pragma once

#include <functional>
#include <string>

#include "model/eventi.h"
#include "model/stato.h"
#include "platform/casuale.h"
#include "storage/traccia.h"

namespace cartavolo {

inline constexpr int TENUTE_REGISTRI = 100;

class ScrittoreRegistro : public Ascoltatore {
 public:
  // `estrazioni` is the play's generator as the game draws from it.
  ScrittoreRegistro(const Stato& s, CasualeRegistrato& estrazioni, std::string cartella);

  void su(const InizioMano& e) override;
  void su(const FineGiocata& e) override { traccia_.su(e); }
  void su(const RaccoltaFinale& e) override { traccia_.su(e); }
  void su(const PuntiDellaMano& e) override;

  // The file of the match in play; empty before the first hand or when the
  // folder cannot be written.
  const std::string& percorso() const { return percorso_; }
  // A match put back from where it was saved goes on in its record `nome`:
  // after play `giocate` of hand `mano`, or with `giocate` -1 after the hand's
  // totals. What the record holds beyond that point (written just before the
  // program stopped, and not in the saved match) is cut away. Without such a
  // record the match goes on unrecorded.
  void riprendi(const std::string& nome, int mano, int giocate);
  // The name of a new record: the local date and time it starts. Tests set
  // their own clock.
  std::function<std::string()> adesso;
  // The playouts of a Campione decision, written when the opponents search.
  int iterazioni_campioni = 0;

 private:
  void nuova_partita();
  void scrivi(std::string righe);
  // The draws since the last line, and then `riga`.
  void con_estratti(const std::string& riga);

  const Stato& s_;
  CasualeRegistrato& estrazioni_;
  std::string cartella_;
  std::string percorso_;
  Traccia traccia_;
};

}  // namespace cartavolo
