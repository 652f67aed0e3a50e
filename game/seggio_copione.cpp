// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/seggio_copione.h"

#include "platform/contesto.h"
#include "players/regole_presa.h"
#include "table/disegno.h"
#include "table/durate.h"
#include "table/pausa.h"
#include "table/turno_umano.h"

namespace cartavolo {

namespace {

// The first card of the played rank in reading order.
int prima_uguale(const Griglia& t, int carta) {
  // Rows are read top to bottom and columns left to right, and a 0 cell is empty. With no card of
  // that rank the result is 0.
  for (int r = 1; r <= t.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c)
      if (t(c, r) != 0 && valore(t(c, r)) == valore(carta)) return t(c, r);
  return 0;
}

}  // namespace

Scelta SeggioCopione::gioca(const Vista& vista) {
  Stato& s = ctx_.s;
  int slot = 1;
  while (slot < vista.carte_in_mano && vista.giocato(slot)) ++slot;
  scegli_carta(ctx_, slot);

  const RisposteUmano r = risposte_presa(s.tavolo, s.carta_giocata);
  // A capture of equal rank is tried before a sum, and only the first such card is taken.
  if (r.uguale_possibile) {
    segna_presa(ctx_, prima_uguale(s.tavolo, s.carta_giocata));
  } else if (r.somma_possibile) {
    for (int id : r.prima_somma) segna_presa(ctx_, id);
  }
  // The move is read back from the state after the gesture, so it holds exactly what the gesture
  // picked and marked.
  Mossa mossa{1, s.posto_scelto, s.carta_giocata, raccogli_segnate(s), 0, 0};
  ritardo(ctx_, durate::media);
  return {mossa, {}};
}

}  // namespace cartavolo
