// SPDX-License-Identifier: GPL-3.0-or-later
// The capture options a computer player finds in one turn. Option k of the
// design is element k - 1 here; the lists grow as needed, so no option is ever
// dropped (a ten-card hand facing a crowded table can find many).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace cartavolo {

struct OpzioneUguale {
  int posto;  // hand slot of the card played
  int carta;  // table card of the same rank it takes
};

struct OpzioneSomma {
  int ordinale;                       // 1, 2, ... among the options of the same hand card
  int n;                              // table cards taken, 2..8
  int posto;                          // hand slot of the card played
  std::array<std::uint8_t, 8> carte;  // ids taken, in lower-card list order
};

struct Opzioni {
  std::vector<OpzioneUguale> uguali;
  std::vector<OpzioneSomma> somme;

  int num_uguali() const { return static_cast<int>(uguali.size()); }
  int num_somme() const { return static_cast<int>(somme.size()); }
};

}  // namespace cartavolo
