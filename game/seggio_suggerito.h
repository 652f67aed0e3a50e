// SPDX-License-Identifier: GPL-3.0-or-later
// A seat 1 that follows the hint (players/suggerimento.h): the simulator's way
// of measuring how good the hint is. Like the scripted seat it goes through
// the human's own gesture, the card picked and the cards marked.
#pragma once

#include <memory>
#include <string>

#include "model/seggio.h"
#include "platform/casuale.h"

namespace cartavolo {

struct Contesto;

class SeggioSuggerito : public Giocatore {
 public:
  // The hint as `carattere` gives it, drawing from `casuale`, never from the game's draws.
  SeggioSuggerito(Contesto& ctx, std::string carattere, std::unique_ptr<Casuale> casuale)
      : ctx_(ctx), carattere_(std::move(carattere)), casuale_(std::move(casuale)) {}
  Scelta gioca(const Vista& vista) override;

 private:
  Contesto& ctx_;
  std::string carattere_;
  std::unique_ptr<Casuale> casuale_;
};

}  // namespace cartavolo
