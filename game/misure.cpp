// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/misure.h"

#include <algorithm>

#include "platform/contesto.h"
#include "platform/immagini.h"

namespace cartavolo {

namespace {

// The largest share of the card size asked for that the table can hold, the
// same for width and height. Upright: the top hand and its name, three grid
// rows, the bottom hand and its name. Across: the grid with the played-card
// spot beside it, between the side hands' names.
double fattore_che_entra(double W, double H, double w, double h) {
  const double in_altezza = (H / 2 - 44) / (2.5 * h);
  const double in_larghezza = (W / 2 - 40) / (3.5 * w + h);
  return std::clamp(std::min(in_altezza, in_larghezza), 0.05, 1.0);
}

}  // namespace

void misure_mano(Contesto& ctx) {
  Stato& s = ctx.s;
  const double W = ctx.p.superficie.larghezza(), H = ctx.p.superficie.altezza();
  s.centro_x = W / 2;
  s.centro_y = H / 2;
  const Dimensione carta = dimensione_immagine(1);
  const double w = carta.larghezza * s.scala_carte * s.rapporto_x;
  const double h = carta.altezza * s.scala_carte * s.rapporto_y;
  // The settings keep the scale the user chose; only the hand's cards shrink.
  const double k = fattore_che_entra(W, H, w, h);
  s.larghezza_carta = w * k;
  s.altezza_carta = h * k;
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
  Stato& s = ctx.s;
  s.larghezza_finestra = ctx.p.finestra.larghezza_twips();
  s.altezza_finestra = ctx.p.finestra.altezza_twips();
  s.rapporto_x = s.larghezza_finestra / 15432;
  s.rapporto_y = s.altezza_finestra / 12360;
}

void Form_Resize(Contesto& ctx) {
  Stato& s = ctx.s;
  Finestra& f = ctx.p.finestra;
  if (f.minimizzata()) return;
  // Before start-up has recorded a size there is nothing to scale from.
  if (s.larghezza_finestra > 0 && s.altezza_finestra > 0) {
    const double per_x = f.larghezza_twips() / s.larghezza_finestra;
    const double per_y = f.altezza_twips() / s.altezza_finestra;
    for (int i = 0; i < NUM_CONTROLLI; ++i) {
      const Controllo c = static_cast<Controllo>(i);
      Rettangolo r = f.geometria(c);
      if (per_y != 1) {
        r.top *= per_y;
        r.height *= per_y;
      }
      if (per_x != 1) {
        r.left *= per_x;
        r.width *= per_x;
      }
      f.sposta(c, r.left, r.top);
      f.dimensiona(c, r.width, r.height);
    }
  }
  rapporti_finestra(ctx);
}

}  // namespace cartavolo
