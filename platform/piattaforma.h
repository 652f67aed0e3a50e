// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the game procedures reach outside plain C++: drawing, waiting,
// sound, randomness and the window. The game window and the headless runs
// (tests, simulator) hand in their own implementations.
#pragma once

#include <functional>
#include <string>

#include "platform/casuale.h"
#include "platform/ciclo_eventi.h"
#include "platform/finestra.h"
#include "platform/suoni.h"
#include "platform/superficie.h"

namespace cartavolo {

struct Piattaforma {
  Superficie& superficie;
  CicloEventi& ciclo;
  Suoni& suoni;
  Finestra& finestra;
  // Play: the lay's empty place and the computer players' random card.
  Casuale& casuale;
  // The shuffles and the dealer draw. The game passes the same generator twice;
  // the simulator keeps the deck apart from the draws it scripts.
  Casuale& casuale_mazzo;
  // The program's own folder: its pictures, and later its files, live there.
  std::string cartella = ".";
  // Where the program's files go when its folder cannot be written (the user's
  // data folder); empty when there is none.
  std::string cartella_dati = "";
  // Whether files can be created in a folder. Empty: try it for real (tests
  // hand in their own, since running as root every folder is writable).
  std::function<bool(const std::string&)> scrivibile = nullptr;
};

}  // namespace cartavolo
