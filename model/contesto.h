// SPDX-License-Identifier: GPL-3.0-or-later
// What every game procedure works on: the shared state, the platform it
// draws, waits and draws random numbers through, and the four seats' inputs.
#pragma once

#include <array>
#include <functional>

#include "model/stato.h"
#include "platform/piattaforma.h"

namespace cartavolo {

struct Contesto;

// A seat's input: the human's mouse, a computer player or a scripted seat.
// gioca() leaves the move in the state: carta_giocata, valore_giocata,
// posto_scelto with its slot marked played (id + 100), num_da_prendere and the
// move list, every captured table card tagged "SEL".
class Giocatore {
 public:
  virtual ~Giocatore() = default;
  virtual void gioca(Contesto& ctx) = 0;
};

// What the last muovicarte did, for whoever follows the hand (the simulator's
// trace, tests). Filled before the move list is cleared.
struct EsitoMossa {
  int seggio = 0;
  int carta = 0;
  int posto = 0;  // hand slot, 0 for the end-of-hand collection
  int num_prese = 0;
  std::array<int, MAX_MOSSA + 1> prese{};  // 1..num_prese, move-list order
  int colonna = 0;                         // where a laid card went; 0 for a capture
  int riga = 0;
  bool oltre_griglia = false;  // laid with all twelve places taken
  bool scopa = false;
};

class OsservatoreMano {
 public:
  virtual ~OsservatoreMano() = default;
  virtual void giocata(const Contesto& ctx, const EsitoMossa& esito) = 0;
  virtual void raccolta_finale(const Contesto& ctx, const EsitoMossa& esito) = 0;
  // A seat's turn begins (turno is set and the names show it), before it plays.
  virtual void turno(const Contesto&) {}
};

struct Contesto {
  explicit Contesto(const Piattaforma& piattaforma) : p(piattaforma) {}

  Stato s;
  Piattaforma p;
  std::array<Giocatore*, 5> giocatori{};  // seats 1..4
  OsservatoreMano* osservatore = nullptr;
  EsitoMossa esito;
  // Start-up, once the settings are read: the music that `musica` chooses.
  // The game window sets it; headless runs have no music.
  std::function<void()> avvia_musica;
};

}  // namespace cartavolo
