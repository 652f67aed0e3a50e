// SPDX-License-Identifier: GPL-3.0-or-later
// Scoring a hand: risultato adds the hand's points to the match totals and
// tells what the hand was worth; the score sheet, listening, writes the
// hand's row, the totals and the primiera pictures, and keeps "Continua"
// available while the match is undecided.
#pragma once

#include <string>

#include "model/eventi.h"
#include "scoring/foglio_punteggio.h"

namespace cartavolo {

struct Stato;

// A number as the sheet prints it: a blank in the place of the sign.
std::string numero_foglio(int n);

// The face for position `posizione` of the primiera order in suit `seme`:
// 10 x (seme - 1) + the rank at that position; 0 for position 11, no card.
int carta_settanta(int seme, int posizione);

// The hand's row: cards, coins, primiera, settebello and sweeps per team.
RigaPunteggio riga_della_mano(const PuntiDellaMano& p);

// Dark red, or red for the total strictly ahead of the other.
Colore colore_totale(int mio, int altro);

// Dis_Settanta: each team's best primiera card per suit; a suit the team
// did not capture hides its picture.
void Dis_Settanta(const PuntiDellaMano& p, FoglioPunteggio& foglio);

// risultato: the hand's points added to punti_coppia1 and punti_coppia2, and
// the hand as the sheet shows it (the bookkeeping of Gioco, read).
PuntiDellaMano risultato(Stato& s);

// The sheet of one hand: headers, the hand's row, the totals, the primiera
// pictures, and "Continua" enabled unless the match is decided.
void scrivi_risultato(const PuntiDellaMano& p, FoglioPunteggio& foglio);

// The score window listening to the game.
class FoglioInAscolto : public Ascoltatore {
 public:
  explicit FoglioInAscolto(FoglioPunteggio& foglio) : foglio_(foglio) {}
  void su(const PuntiDellaMano& p) override { scrivi_risultato(p, foglio_); }

 private:
  FoglioPunteggio& foglio_;
};

}  // namespace cartavolo
