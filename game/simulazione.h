// SPDX-License-Identifier: GPL-3.0-or-later
// Whole hands on the headless platform: the simulator, the benchmarks and the
// tests run the game's own deal and hand loop here, with the scripted human
// seat (or one that follows the hint) and the three computer players.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/campione_sincrono.h"
#include "game/seggi.h"
#include "game/seggio_copione.h"
#include "model/testi.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "scoring/punti.h"
#include "scoring/risultato.h"

namespace cartavolo {

struct ImpostazioniSim {
  int variante = 0;  // tipo_gioco
  int cartaio = 1;
  std::array<std::string, 3> nomi{testi::MATTEO, testi::MARIA, testi::CARLO};  // seats 2, 3, 4
  // A fixed deck for every hand, dealt as it stands; otherwise the game shuffles.
  std::optional<std::array<int, NUM_CARTE + 1>> mazzo;
  // The play's draws (empty place, random card) and the shuffles' generator.
  std::unique_ptr<Casuale> estrazioni;
  std::unique_ptr<Casuale> casuale_mazzo;
  // Seat 1 follows the hint as this character gives it, drawing from
  // `estrazioni_suggerimento`; without it seat 1 is the scripted seat.
  std::optional<std::string> suggerimento;
  std::unique_ptr<Casuale> estrazioni_suggerimento;
  // Seats 2 and 4, and seat 3, decide with the Campione search of
  // `iterazioni` playouts, seeded from the play's draws. The state's
  // `avversari` then says "campioni", as the match's record writes it.
  bool avversari_campioni = false;
  bool partner_campione = false;
  int iterazioni = OpzioniCampione{}.iterazioni;
};

class Simulazione {
 public:
  explicit Simulazione(ImpostazioniSim imp);
  ~Simulazione();

  PuntiMano gioca_mano();
  // The hand just played scored and told as the score window tells it
  // (PuntiDellaMano), then "Continua" (ProssimaMano) unless the match is decided.
  PuntiDellaMano segna_mano();
  // A hand as the match loop has it: numbered, played, scored and told.
  PuntiDellaMano mano_della_partita();
  Contesto& contesto() { return *ctx_; }
  // The next hand's dealer and deck may change between hands.
  ImpostazioniSim& impostazioni() { return imp_; }

 private:
  ImpostazioniSim imp_;
  PiattaformaHeadless piattaforma_;
  std::unique_ptr<Contesto> ctx_;
  std::unique_ptr<Giocatore> umano_;
  std::unique_ptr<Seggi> seggi_;
  std::unique_ptr<CampioneSincrono> campione_;
};

}  // namespace cartavolo
