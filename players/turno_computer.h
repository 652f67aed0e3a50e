// SPDX-License-Identifier: GPL-3.0-or-later
// One turn of a computer player: find every capture the hand allows, classify
// the situation, weigh the sweep risk, choose, and play the card. The three
// players share all of it except where the name at the seat picks a character.
#pragma once

#include "model/contesto.h"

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

// Sets decisione from the option lists, posti_vuoti and somma_tavolo.
// carta_giocata, valore_giocata and contatore are left as scratch.
void decisione_prima(Stato& s);

// Plays seat turno's turn. Leaves posto_scelto with its slot marked played,
// carta_giocata, valore_giocata, and either num_da_prendere = 0 (the card is
// laid) or the move list of the captured table cards, each tagged "SEL".
void gioco2(Contesto& ctx);

class GiocatoreComputer : public Giocatore {
 public:
  void gioca(Contesto& ctx) override { gioco2(ctx); }
};

}  // namespace cartavolo
