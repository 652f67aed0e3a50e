// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own settings, kept beside Config.lvt (which holds the design's
// six lines and nothing else) in preferenze.txt: UTF-8 lines of `key=value`.
// Read once at start-up, rewritten whole, atomically, at every change. A key
// that is missing, unknown or has a value that is not one of its choices
// leaves the default; a later valid line of the same key wins.
#pragma once

#include <istream>
#include <string>

#include "model/stato.h"

namespace cartavolo {

struct Contesto;

inline constexpr char FILE_PREFERENZE[] = "preferenze.txt";

struct Preferenze {
  Avversari avversari = Avversari::normali;

  bool operator==(const Preferenze&) const = default;
};

Preferenze leggi_preferenze(std::istream& in);
// The file's bytes.
std::string scrivi_preferenze(const Preferenze& p);

// Start-up: the file's values into the state (the defaults without a file).
void carica_preferenze(Contesto& ctx);
// The values in the state to the file. False when it could not be written
// (the user is told).
bool salva_preferenze(Contesto& ctx);

}  // namespace cartavolo
