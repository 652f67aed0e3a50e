// SPDX-License-Identifier: GPL-3.0-or-later
// What a player weighs in one turn: the values the capture rules and the
// choice procedures pass between them (the card being tried, the lower-card
// list and then the capture, the option lists, the situation), named as the
// rules name them. They live for the turn and belong to the one deciding; the
// shared state is only read, through the seat's view.
#pragma once

#include <array>

#include "model/mossa.h"
#include "model/vista.h"
#include "players/opzioni.h"

namespace cartavolo {

struct Pensiero {
  // `opzioni`: room for the option lists, emptied by the search. `umano`: the
  // human's capture check, which asks the rules yes or no instead of listing
  // options.
  Pensiero(const Vista& vista, Opzioni& opzioni, bool umano = false)
      : v(vista), umano(umano), opzioni(opzioni) {
    leggi_tavolo();
    leggi_mano();
  }

  const Vista& v;
  const bool umano;
  // The cards on the table in reading order (rows, then columns) with their
  // ranks, and the unplayed slots of the hand, read once for the turn: the
  // rules go over both for every card they try.
  struct CartaTavolo {
    int id;
    int valore;
  };
  Lista<CartaTavolo, NUM_CARTE> tavolo;
  Lista<int, 10> in_mano;

  int posto_scelto = 0;
  int carta_giocata = 0;
  int valore_giocata = 0;
  // The move list: while a sum is searched the table cards lower than the card
  // tried, then the cards the capture takes. 1..num_da_prendere; what lies
  // beyond is stale and never read.
  std::array<int, NUM_CARTE + 1> carte_mossa;
  int num_da_prendere = 0;
  int somma_scelta = 0;
  // The human's answers.
  bool uguale_possibile = false;
  bool somma_possibile = false;
  // The computer's options and its situation code (turno_computer.h).
  Opzioni& opzioni;
  int decisione = 0;
  // The red marks of the capture chosen, and a pause, as the table will show them.
  Passi passi;

  void leggi_tavolo();
  void leggi_mano();

  // The play decided: slot posto_scelto's card, taking the move list.
  Mossa mossa() const {
    Mossa m{v.seggio, posto_scelto, carta_giocata, {}, 0, 0};
    for (int k = 1; k <= num_da_prendere; ++k) m.prese.aggiungi(carte_mossa[k]);
    return m;
  }
};

}  // namespace cartavolo
