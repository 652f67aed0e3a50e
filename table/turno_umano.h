// SPDX-License-Identifier: GPL-3.0-or-later
// The human's turn: wait for a press on a hand card, show it at the played-card
// spot, then wait until the marked table cards form a legal capture (or lay the
// card when it can take nothing). The presses themselves are handled by
// Form_MouseDown (pressione.h), which only changes state the waits look at.
#pragma once

#include "model/contesto.h"

namespace cartavolo {

// gioco1: on return the move is settled as for any seat (carta_giocata,
// posto_scelto played, the move list of the marked cards or num_da_prendere 0).
void gioco1(Contesto& ctx);

// Verifica: the capture check after the card is picked.
void Verifica(Contesto& ctx);

// The gesture of picking hand slot `slot` of seat 1: sound, lock, the card at
// the played-card spot, the slot played and the hand strip redrawn.
void scegli_carta(Contesto& ctx, int slot);

// The move list as the capture check collects it: the marked table cards in
// reading order, with num_da_prendere and somma_scelta.
void raccogli_segnate(Contesto& ctx);

// Collects the marks; when they are a legal capture, locks the choice so that
// no later press changes them, and returns true.
bool giudica_segnate(Contesto& ctx);

// Repaints every card of the table at its element's place (erasing the marks).
void ridipingi_tavolo(Contesto& ctx);

class GiocatoreUmano : public Giocatore {
 public:
  void gioca(Contesto& ctx) override { gioco1(ctx); }
};

}  // namespace cartavolo
