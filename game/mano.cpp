// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/mano.h"

#include <array>
#include <utility>

#include "model/applica.h"
#include "platform/contesto.h"
#include "scoring/settanta.h"
#include "table/disegno.h"
#include "table/durate.h"
#include "table/movimento.h"
#include "table/pausa.h"
#include "table/tavola_ripresa.h"

namespace cartavolo {

namespace {

Scelta decide(Contesto& ctx) {
  Stato& s = ctx.s;
  ctx.eventi.emetti(InizioTurno{s.turno});
  return ctx.giocatori[s.turno]->gioca(vista_di(s, s.turno));
}

// The steps of a computer player's decision, as the table shows them: the red
// marks of its capture, and its pause.
void mostra_passi(Contesto& ctx, const Scelta& scelta) {
  for (const Passo& p : scelta.passi) {
    if (p.tipo == Passo::Tipo::segna)
      ctx.eventi.emetti(CartaSegnata{scelta.mossa.seggio, p.carta});
    else
      ritardo(ctx, p.unita);
  }
}

// The human's seat shows its own gesture as it goes (the card picked, the
// marks); the loop reseeds and locks the choice before the move.
void turno_umano(Contesto& ctx) {
  Stato& s = ctx.s;
  s.turno = 1;
  const Scelta scelta = decide(ctx);
  ctx.p.casuale.riseme();
  ritardo(ctx, durate::media);
  s.blocco_scelta = true;
  muovicarte(ctx, scelta.mossa);
}

// gioco2 decides; its capture is marked, its card played and shown for a
// pause; then the pause before every move.
void turno_computer(Contesto& ctx) {
  const Scelta scelta = decide(ctx);
  mostra_passi(ctx, scelta);
  gioca_carta(ctx.s, scelta.mossa.seggio, scelta.mossa.posto, ctx.eventi);
  ritardo(ctx, durate::breve);
  ritardo(ctx, durate::media);
  muovicarte(ctx, scelta.mossa);
}

InizioMano inizio_mano(const Stato& s) {
  const int primo = s.turno < 2 || s.turno > 4 ? 1 : s.turno;
  return {s.numero_mano, s.cartaio, primo, carte_in_tavola(s)};
}

// The cards still on the table go to the last capturer's team, in reading order.
void raccogli_resto(Contesto& ctx) {
  Stato& s = ctx.s;
  ritardo(ctx, durate::breve);
  Mossa resto{s.ultimo_presa, 0, 0, carte_in_tavola(s), 0, 0};
  if (resto.presa()) resto.carta = resto.prese.front();
  s.turno = s.ultimo_presa;
  muovicarte(ctx, resto);
  ritardo(ctx, durate::breve);
}

// The pause before a computer play: the seat to play may think during it.
void pausa_prima_di(Contesto& ctx, double durata) {
  const Stato& s = ctx.s;
  Giocatore& g = *ctx.giocatori[s.turno];
  if (g.pensa_nella_pausa()) g.prepara(vista_di(s, s.turno));
  ritardo(ctx, durata);
}

void gioca_turni(Contesto& ctx, bool umano) {
  Stato& s = ctx.s;
  const int giocate_mano = s.giocate_per_mano();
  while (s.giocate < giocate_mano) {
    if (umano) {
      turno_umano(ctx);
      if (s.giocate == giocate_mano) break;
      s.turno = 2;
      pausa_prima_di(ctx, durate::media);
      umano = false;
      continue;
    }
    turno_computer(ctx);
    if (s.giocate == giocate_mano) break;
    if (++s.turno > 4) {
      umano = true;  // the human follows seat 4 without a pause
      continue;
    }
    pausa_prima_di(ctx, durate::media);
  }
}

void fine_mano(Contesto& ctx) {
  Stato& s = ctx.s;
  raccogli_resto(ctx);
  completa_prese(s);
  calcsettanta(s);
  ctx.p.superficie.pulisci();
  for (int id = 1; id <= NUM_CARTE; ++id) s.carta[id].sposta(2500, 2500);
}

}  // namespace

void completa_prese(Stato& s) {
  s.settebello_preso = false;
  std::array<bool, NUM_CARTE + 1> di_coppia1{};
  for (int i = 1; i <= s.num_prese; ++i) {
    const int id = s.carte_prese[i];
    if (denaro(id)) ++s.num_denari;
    if (settebello(id)) s.settebello_preso = true;
    di_coppia1[id] = true;
  }
  int k = s.num_prese;
  for (int id = 1; id <= NUM_CARTE; ++id)
    if (!di_coppia1[id]) s.carte_prese[++k] = id;
}

// Each card moves down past the higher ranks only: equal ranks keep their
// order, as the exchange passes of the rules leave them.
void ord_crescente_carte(Stato& s, int seggio) {
  for (int i = 2; i <= s.carte_in_mano; ++i)
    for (int j = i; j > 1 && valore(s.mani(j, seggio)) < valore(s.mani(j - 1, seggio)); --j)
      std::swap(s.mani(j, seggio), s.mani(j - 1, seggio));
}

void Gioco(Contesto& ctx) {
  Stato& s = ctx.s;
  s.num_denari = s.num_prese = 0;
  s.pile = {};
  s.scope_coppia[0] = s.scope_coppia[2] = 0;
  s.giocate = 0;
  s.ultimo_presa = 0;  // nobody has captured yet in this hand
  for (int seggio = 1; seggio <= 4; ++seggio) ord_crescente_carte(s, seggio);
  ritardo(ctx, durate::breve);
  ridisegno_carte(ctx);
  ctx.eventi.emetti(inizio_mano(s));
  // Any turno but 2, 3, 4 (1, or 5 after dealer 4) starts with the human.
  const bool umano = s.turno < 2 || s.turno > 4;
  if (umano)
    ritardo(ctx, durate::lunga);
  else
    pausa_prima_di(ctx, durate::lunga);
  gioca_turni(ctx, umano);
  fine_mano(ctx);
}

void Gioco_Ripreso(Contesto& ctx, const std::array<std::vector<int>, 3>& scope) {
  Stato& s = ctx.s;
  // turno is the seat of the last play: the next one follows it, as in the loop.
  const bool umano = s.turno == 4;
  s.turno = umano ? 1 : s.turno + 1;
  dipingi_tavola_ripresa(ctx, scope);
  // Told as a hand that begins with the seat to play and the table as it lies:
  // the keys' lists and the screen reader take the table up from there.
  ctx.eventi.emetti(inizio_mano(s));
  const bool altre = s.giocate < s.giocate_per_mano();
  if (altre && !umano)
    pausa_prima_di(ctx, durate::lunga);
  else
    ritardo(ctx, durate::lunga);
  if (altre) gioca_turni(ctx, umano);
  fine_mano(ctx);
}

}  // namespace cartavolo
