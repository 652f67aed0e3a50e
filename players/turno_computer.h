// SPDX-License-Identifier: GPL-3.0-or-later
// One turn of a computer player: find every capture the hand allows, classify
// the situation, weigh the sweep risk, choose, and give the card to play. The
// three players share all of it except where the name at the seat picks a
// character. A player decides on its seat's view alone and shows nothing: the
// red marks of its capture and its pause come back as steps for the table.
#pragma once

#include "model/seggio.h"
#include "platform/casuale.h"
#include "players/pensiero.h"

namespace cartavolo {

// Situation codes of decisione.
enum Decisione : int {
  PRENDE_UGUALE_SCOPA = 1,  // the single table card taken by equal rank
  SOLO_UGUALI = 2,
  SOMMA_SCOPA = 3,  // a sum that takes the whole table
  SOLO_SOMME = 4,
  UGUALI_E_SOMME = 5,
  NIENTE = 6,
};

// Sets decisione from the option lists and the table. carta_giocata and
// valore_giocata are left as scratch.
void decisione_prima(Pensiero& p);

// The turn of the seat whose view this is. The move names the slot and its
// card and, for a capture, the table cards taken, each marked in the steps;
// a card laid at random may be preceded by a pause. `casuale` draws the random
// card of the characters that play one; `opzioni` is room for the option
// lists, which the turn empties before it fills them.
Scelta gioco2(const Vista& vista, Casuale& casuale, Opzioni& opzioni);

class GiocatoreComputer : public Giocatore {
 public:
  explicit GiocatoreComputer(Casuale& casuale) : casuale_(casuale) {}
  Scelta gioca(const Vista& vista) override { return gioco2(vista, casuale_, opzioni_); }

 private:
  Casuale& casuale_;
  // Kept from turn to turn, so that after the first turns the lists have the
  // room they need and a turn allocates nothing.
  Opzioni opzioni_;
};

}  // namespace cartavolo
