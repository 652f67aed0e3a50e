// SPDX-License-Identifier: GPL-3.0-or-later
// The human's turn: wait for a press on a hand card, show it at the played-card
// spot, then wait until the marked table cards form a legal capture (or lay the
// card when it can take nothing). The presses themselves are handled by
// Form_MouseDown (pressione.h), which only changes state the waits look at.
#pragma once

#include "model/eventi.h"
#include "model/seggio.h"

namespace cartavolo {

struct Contesto;
struct Stato;

// gioco1: returns the human's move: the card picked and the marked cards it
// takes, or none when it takes nothing.
Mossa gioco1(Contesto& ctx);

// Verifica: the capture check after the card is picked.
Mossa Verifica(Contesto& ctx);

// The gesture of picking hand slot `slot` of seat 1: the choice locked, the
// card played (CartaGiocata shows it beside the grid, with the hand redrawn).
void scegli_carta(Contesto& ctx, int slot);

// The marked table cards in reading order.
CarteMossa raccogli_segnate(const Stato& s);

// What the marked cards make for the card picked.
EsitoSegni esito_segni(const Stato& s, const CarteMossa& segnate);
// Judges the marked cards; when they are a legal capture, locks the choice so
// that no later press changes them.
EsitoSegni giudica_segnate(Contesto& ctx);

// Repaints every card of the table at its element's place (erasing the marks).
void ridipingi_tavolo(Contesto& ctx);

class GiocatoreUmano : public Giocatore {
 public:
  explicit GiocatoreUmano(Contesto& ctx) : ctx_(ctx) {}
  Scelta gioca(const Vista&) override { return {gioco1(ctx_), {}}; }

 private:
  Contesto& ctx_;
};

}  // namespace cartavolo
