// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/mano.h"

#include <array>
#include <cstdint>
#include <utility>

#include "model/contesto.h"
#include "scoring/settanta.h"
#include "table/disegno.h"
#include "table/durate.h"
#include "table/movimento.h"
#include "table/pausa.h"

namespace cartavolo {

namespace {

void annuncia_turno(Contesto& ctx) {
  if (ctx.osservatore) ctx.osservatore->turno(ctx);
}

void dopo_la_mossa(Contesto& ctx) {
  muovicarte(ctx);
  if (ctx.osservatore) ctx.osservatore->giocata(ctx, ctx.esito);
}

void turno_umano(Contesto& ctx) {
  Stato& s = ctx.s;
  s.turno = 1;
  s.carta_giocata = s.valore_giocata = s.num_da_prendere = s.somma_scelta = 0;
  Posiziona_Players(ctx);
  annuncia_turno(ctx);
  ctx.giocatori[1]->gioca(ctx);
  ctx.p.casuale.riseme();
  ritardo(ctx, durate::media);
  ++s.giocate;
  s.blocco_scelta = 100;
  dopo_la_mossa(ctx);
}

void turno_computer(Contesto& ctx) {
  Stato& s = ctx.s;
  s.carta_giocata = s.valore_giocata = s.num_da_prendere = 0;
  Posiziona_Players(ctx);
  annuncia_turno(ctx);
  ctx.giocatori[s.turno]->gioca(ctx);
  ritardo(ctx, durate::media);
  ++s.giocate;
  dopo_la_mossa(ctx);
}

// The cards still on the table go to the last capturer's team, in reading order.
void raccogli_resto(Contesto& ctx) {
  Stato& s = ctx.s;
  s.fine_mano = true;
  ritardo(ctx, durate::breve);
  int n = 0;
  for (int r = 1; r <= s.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c) {
      const int id = s.tavolo(c, r);
      if (id == 0) continue;
      s.metti_in_mossa(++n, id);
    }
  s.contatore = n;
  s.uguale_possibile = s.somma_possibile = false;
  s.num_da_prendere = n;
  s.turno = s.ultimo_presa;
  s.carta_giocata = s.carte_mossa[1];
  muovicarte(ctx);
  if (ctx.osservatore) ctx.osservatore->raccolta_finale(ctx, ctx.esito);
  ritardo(ctx, durate::breve);
}

}  // namespace

// Team 2's cards follow team 1's in id order. Both loops run without branches
// on which cards a team holds: the ids are written into a scratch list whose
// next place is overwritten unless the id belongs there.
void completa_prese(Stato& s) {
  bool settebello_preso = false;
  for (int i = 1; i <= s.num_prese; ++i) {
    s.num_denari += denaro(s.carte_prese[i]);
    settebello_preso |= settebello(s.carte_prese[i]);
  }
  s.settebello_preso = settebello_preso;
  bool di_coppia1[NUM_CARTE + 1] = {};
  for (int i = 1; i <= s.num_prese; ++i) di_coppia1[s.carte_prese[i]] = true;
  std::array<int, NUM_CARTE + 1> coppia2;
  int contatore = 0;
  for (int id = 1; id <= NUM_CARTE; ++id) {
    coppia2[contatore] = id;
    contatore += !di_coppia1[id];
  }
  for (int k = 0; k < contatore; ++k) s.carte_prese[s.num_prese + k + 1] = coppia2[k];
  s.contatore = contatore;
}

// A stable sort by rank: the same order the bubble passes leave. A counting
// sort, as ranks are 1..10: no branch on the order the deal left.
void ord_crescente_carte(Stato& s, int seggio) {
  const int n = s.carte_in_mano;
  std::array<std::uint8_t, 11> carte{};
  std::array<int, 12> primo{};  // primo[r + 1]: cards ranked r; then r's first slot
  for (int i = 1; i <= n; ++i) {
    carte[i] = s.mani(i, seggio);
    ++primo[valore(carte[i]) + 1];
  }
  primo[1] = 1;
  for (int r = 2; r <= 11; ++r) primo[r] += primo[r - 1];
  for (int i = 1; i <= n; ++i) s.mani(primo[valore(carte[i])]++, seggio) = carte[i];
}

void Gioco(Contesto& ctx) {
  Stato& s = ctx.s;
  const int giocate_mano = s.giocate_per_mano();
  s.num_denari = s.num_prese = 0;
  s.scope_coppia[0] = s.scope_coppia[2] = 0;
  s.giocate = 0;
  s.fine_mano = false;
  s.ultimo_presa = 0;  // nobody has captured yet in this hand
  for (int seggio = 1; seggio <= 4; ++seggio) ord_crescente_carte(s, seggio);
  ritardo(ctx, durate::breve);
  ridisegno_carte(ctx);
  ritardo(ctx, durate::lunga);

  // Any turno but 2, 3, 4 (1, or 5 after dealer 4) starts with the human.
  bool umano = s.turno < 2 || s.turno > 4;
  while (s.giocate < giocate_mano) {
    if (umano) {
      turno_umano(ctx);
      if (s.giocate == giocate_mano) break;
      s.turno = 2;
      ritardo(ctx, durate::media);
      umano = false;
      continue;
    }
    turno_computer(ctx);
    if (s.giocate == giocate_mano) break;
    if (++s.turno > 4) {
      umano = true;  // the human follows seat 4 without a pause
      continue;
    }
    ritardo(ctx, durate::media);
  }

  raccogli_resto(ctx);
  completa_prese(s);
  calcsettanta(s);
  ctx.p.superficie.pulisci();
  for (int id = 1; id <= NUM_CARTE; ++id) s.carta[id].sposta(2500, 2500);
}

}  // namespace cartavolo
