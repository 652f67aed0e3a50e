// SPDX-License-Identifier: GPL-3.0-or-later
// The score window as the game procedures see it: what scoring a hand writes
// on it and what the match loop asks of it. The window places everything
// itself; the procedures only say what it shows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/colori.h"

namespace cartavolo {

// One hand on the score sheet: five cells per team, in the order of the
// headings "Carte", "Denari", "Primiera", "Settebello", "Scope".
struct RigaPunteggio {
  std::array<std::string, 5> coppia1;
  std::array<std::string, 5> coppia2;
};

// A team's match total as shown, with its colour.
struct Totale {
  std::string testo;
  Colore colore = 0;
};

class FoglioPunteggio {
 public:
  virtual ~FoglioPunteggio() = default;

  // Makes the window visible. The first time in a match this loads it:
  // the headers and headings in place, no rows.
  virtual void mostra() = 0;
  // The team headers, rewritten at every hand.
  virtual void intestazioni(const std::string& coppia1, const std::string& coppia2) = 0;
  // A new row below the last one; the totals move below it.
  virtual void aggiungi_riga(const RigaPunteggio& riga) = 0;
  virtual void totali(const Totale& coppia1, const Totale& coppia2) = 0;
  // Primiera picture `immagine` (1..4 team 1, 5..8 team 2, suits in order):
  // the face of card `carta`, or hidden for 0.
  virtual void settanta(int immagine, int carta) = 0;
  // The hand's cards as each team captured them, at two thirds of the
  // table's card size.
  virtual void carte_prese(const std::vector<int>& coppia1, const std::vector<int>& coppia2,
                           double larghezza_carta, double altezza_carta) = 0;
  virtual void abilita_continua(bool si) = 0;
  // Hidden with its rows kept for the next hand of the match.
  virtual void nascondi() = 0;
  // Gone with its rows: the next mostra() loads it fresh.
  virtual void scarica() = 0;
};

}  // namespace cartavolo
