// SPDX-License-Identifier: GPL-3.0-or-later
// Pacing, in one place. A pause of t units lasts Int(t x 6500 / velocita) ms,
// so that the three speeds 10, 20, 30 give 650, 325 and 216 ms per unit.
#pragma once

namespace cartavolo::durate {

constexpr double unita_ms = 6500;

constexpr int millisecondi(double t, double velocita) {
  return static_cast<int>(t * unita_ms / velocita);
}

// The pauses the game uses, in units.
constexpr double breve = 1;
constexpr double media = 2;
constexpr double lunga = 4;
constexpr double fine_sorteggio = 12;

// The capture slide moves the last fanned card this many units per step, at
// a fixed rate of steps, and is painted at most this many times a second
// (several steps to a frame).
constexpr double passo_scivolata = 2;
constexpr double passi_al_secondo = 300;
constexpr double fotogrammi_al_secondo = 60;

}  // namespace cartavolo::durate
