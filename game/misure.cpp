// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/misure.h"

#include "game/contesto.h"
#include "platform/immagini.h"

namespace cartavolo {

void misure_mano(Contesto& ctx) {
  Stato& s = ctx.s;
  s.centro_x = ctx.p.superficie.larghezza() / 2;
  s.centro_y = ctx.p.superficie.altezza() / 2;
  const Dimensione carta = dimensione_immagine(1);
  s.larghezza_carta = carta.larghezza * s.scala_carte * s.rapporto_x;
  s.altezza_carta = carta.altezza * s.scala_carte * s.rapporto_y;
}

void misure_partita(Contesto& ctx) {
  Stato& s = ctx.s;
  const double w = s.larghezza_carta, h = s.altezza_carta;
  s.x_tavolo = s.centro_x - 2 * w - 6;
  s.y_tavolo = s.centro_y - 1.5 * h - 4;
  s.x_mazzetto[0] = h - w + 22;
  s.x_mazzetto[2] = 2 * s.centro_x - h - 22;
  s.y_mazzetto = 2 * s.centro_y - h - 10;
  // The side hands close up on a narrow window and with ten cards a hand.
  const bool stretta = ctx.p.finestra.larghezza_twips() == 9672 || s.tipo_gioco == 2;
  s.fattore_laterale = stretta ? 0.65 : 1;
}

void rapporti_finestra(Contesto& ctx) {
  ctx.s.rapporto_x = ctx.p.finestra.larghezza_twips() / 15432;
  ctx.s.rapporto_y = ctx.p.finestra.altezza_twips() / 12360;
}

}  // namespace cartavolo
