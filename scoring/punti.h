// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cartavolo {

struct Stato;

// What a hand adds to each team: cards, coins, primiera, settebello, sweeps.
struct PuntiMano {
  int coppia1 = 0;
  int coppia2 = 0;
};

PuntiMano punti_mano(const Stato& s);

// The match is decided once a team has reached the target and the totals differ.
bool partita_decisa(int punti1, int punti2, int punti_vittoria);

}  // namespace cartavolo
