// SPDX-License-Identifier: GPL-3.0-or-later
// What every game procedure works on: the shared state, the platform it
// draws, waits and draws random numbers through, the four seats' inputs and
// the listeners of what happens.
#pragma once

#include <array>
#include <functional>

#include "model/eventi.h"
#include "model/seggio.h"
#include "model/stato.h"
#include "platform/piattaforma.h"

namespace cartavolo {

struct Contesto {
  explicit Contesto(const Piattaforma& piattaforma) : p(piattaforma) {}

  Stato s;
  Piattaforma p;
  std::array<Giocatore*, 5> giocatori{};  // seats 1..4
  Eventi eventi;
  // Start-up, once the settings are read: the music that `musica` chooses.
  // The game window sets it; headless runs have no music.
  std::function<void()> avvia_musica;
};

}  // namespace cartavolo
