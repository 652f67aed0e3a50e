// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/pittore_tavolo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/colori.h"
#include "platform/contesto.h"
#include "platform/immagini.h"
#include "table/disegno.h"
#include "table/dorsi.h"
#include "table/durate.h"
#include "table/layout.h"
#include "table/pausa.h"

namespace cartavolo {

namespace {

// Outwards from the table centre: -1 for team 1's pile (left), +1 for team 2's.
int verso(int e) {
  return e == 0 ? -1 : 1;
}

void mostra_led(Contesto& ctx, int e) {
  const Stato& s = ctx.s;
  const double x = e == 0 ? s.x_mazzetto[0] - 30 : s.x_mazzetto[2] + s.larghezza_carta + 20;
  ctx.p.finestra.sposta(Controllo::led, x, s.y_mazzetto + s.altezza_carta / 2);
  ctx.p.finestra.visibile(Controllo::led, true);
}

// The speed may not change halfway through a move.
void blocca_velocita(Contesto& ctx, bool si) {
  ctx.p.finestra.abilita(VoceMenu::game_rate, !si);
}

// The face-down trick leaves the table for a spot just outside team e's pile.
void verso_il_mazzetto(Contesto& ctx, int e, double x0, double y0, double cima) {
  const Stato& s = ctx.s;
  Superficie& sup = ctx.p.superficie;
  const double w = s.larghezza_carta, h = s.altezza_carta;
  sup.riempi(x0 - 1, cima - 1, x0 + w + 1, y0 + h + 1, colori::panno);
  const double xm = s.x_mazzetto[e], ym = s.y_mazzetto;
  sup.dipingi(IMG_DORSOV, xm + 10 * verso(e), ym, w, h);
}

// ... and settles on the pile.
void sul_mazzetto(Contesto& ctx, int e) {
  const Stato& s = ctx.s;
  Superficie& sup = ctx.p.superficie;
  const double w = s.larghezza_carta, h = s.altezza_carta;
  const double xm = s.x_mazzetto[e], ym = s.y_mazzetto, fuori = xm + 10 * verso(e);
  sup.riempi(fuori - 1, ym - 1, xm + w + 1, ym + h + 1, colori::panno);
  sup.dipingi(IMG_DORSOV, xm, ym, w, h);
  if (e == 2) sup.riempi(xm + w + 1, ym, xm + w + 10, ym + h, colori::panno);
}

// The last fanned card slides down onto the played card, wiping the strip it
// leaves, so the fan is swept away from the top. The steps follow the clock
// and each frame paints the steps due by then. Unseen, the slide only has to
// end where its last step would.
void scivola(Contesto& ctx, int id, double x0, double y0) {
  Stato& s = ctx.s;
  Superficie& sup = ctx.p.superficie;
  Elemento& carta = s.carta[id];
  const double partenza = carta.top;
  const int passi = static_cast<int>(std::ceil((y0 - partenza) / durate::passo_scivolata));
  if (!sup.disegna() || passi <= 0) {
    carta.top = partenza + std::max(passi, 0) * durate::passo_scivolata;
    return;
  }
  const double w = s.larghezza_carta, h = s.altezza_carta;
  const double inizio = ctx.p.ciclo.adesso_ms();
  const double ms_fotogramma = 1000 / durate::fotogrammi_al_secondo;
  int fatti = 0;
  for (int fotogramma = 1; fatti < passi; ++fotogramma) {
    const double attesa = inizio + fotogramma * ms_fotogramma - ctx.p.ciclo.adesso_ms();
    bool scaduto = false;
    if (attesa > 0) ctx.p.ciclo.pausa(static_cast<int>(std::ceil(attesa)), scaduto);
    const double trascorsi = ctx.p.ciclo.adesso_ms() - inizio;
    const int dovuti =
        std::min(passi, static_cast<int>(trascorsi * durate::passi_al_secondo / 1000));
    if (dovuti == fatti) continue;
    const double prima = carta.top;
    carta.top = partenza + dovuti * durate::passo_scivolata;
    fatti = dovuti;
    sup.dipingi(id, x0, carta.top, w, h);
    sup.riempi(x0 - 1, prima, x0 + w + 1, carta.top, colori::panno);
  }
}

// The taken cards fan out above the played card (`ancora`), then the last one
// slides down over the fan, the trick turns face down and goes to the pile of
// seat `seggio`'s team. The cards leave the grid places they were shown on.
// Unseen, only the pauses and the cards' positions are kept: what is painted
// over them is drawing only.
void anima_presa(Contesto& ctx, int seggio, int ancora, const CarteMossa& prese) {
  Stato& s = ctx.s;
  Superficie& sup = ctx.p.superficie;
  const bool disegna = sup.disegna();
  const double w = s.larghezza_carta, h = s.altezza_carta;
  const int e = elemento_coppia(seggio);
  mostra_led(ctx, e);
  // Where each taken card lies on the grid, as whole units, before any moves.
  std::vector<layout::Punto> da;
  for (int id : prese)
    da.push_back({std::nearbyint(s.carta[id].left), std::nearbyint(s.carta[id].top)});
  const double x0 = s.carta[ancora].left, y0 = s.carta[ancora].top;
  const int n = prese.size();
  for (int i = 1; i <= n; ++i) {
    ritardo(ctx, durate::breve);
    if (disegna) cancella_carta(ctx, da[i - 1].x, da[i - 1].y);
    dipingi_carta(ctx, prese[i - 1], x0, y0 - 0.3 * i * h);
    // The erase also took what overlapping rows of a grown table showed: the
    // grid, which the taken cards have already left, is laid out again.
    if (s.tavolo.righe() > RIGHE) ridisponi_tavolo(ctx);
  }
  ritardo(ctx, durate::media);
  const double cima = y0 - 0.3 * n * h;
  scivola(ctx, prese.back(), x0, y0);
  ritardo(ctx, durate::media);
  if (disegna) sup.dipingi(IMG_DORSOV, x0, y0, w, h);
  ritardo(ctx, durate::media);
  if (disegna) verso_il_mazzetto(ctx, e, x0, y0, cima);
  ritardo(ctx, durate::media);
  if (disegna) sul_mazzetto(ctx, e);
}

// A captured trick has gone: a grown table closes up over its places.
void dopo_la_presa(Contesto& ctx) {
  if (ctx.s.tavolo.righe() > RIGHE) ridisponi_tavolo(ctx);
}

}  // namespace

void PittoreTavolo::su(const InizioTurno&) {
  Posiziona_Players(ctx_);
}

void PittoreTavolo::su(const CartaSegnata& e) {
  segna_presa(ctx_, e.carta);
}

// The card beside the grid, and the hand without it: the human's face up,
// the others' backs with a gap where the card was.
void PittoreTavolo::su(const CartaGiocata& e) {
  const Rettangolo r = layout::carta_giocata(ctx_.s);
  dipingi_carta(ctx_, e.carta, r.left, r.top);
  if (e.seggio == 1)
    ridisegno_carte(ctx_);
  else if (e.seggio == 3)
    cancella_dorsov(ctx_);
  else
    cancella_dorsoo(ctx_, e.seggio);
}

void PittoreTavolo::su(const CartePrese& e) {
  blocca_velocita(ctx_, true);
  anima_presa(ctx_, e.seggio, e.carta, e.prese);
  dopo_la_presa(ctx_);
}

// The card goes from beside the grid to its place; opening a row closes the
// rows up, and every table card moves.
void PittoreTavolo::su(const CartaPosata& e) {
  Stato& s = ctx_.s;
  blocca_velocita(ctx_, true);
  ritardo(ctx_, durate::breve);
  const Rettangolo r = layout::posto_griglia(s, e.colonna, e.riga);
  ctx_.p.superficie.dipingi(e.carta, r.left, r.top, r.width, r.height);
  const Elemento& spot = s.carta[e.carta];
  cancella_carta(ctx_, spot.left, spot.top);
  s.carta[e.carta].sposta(r.left, r.top);
  if (e.oltre_griglia) ridisponi_tavolo(ctx_);
}

// The sweeping card stays beside its team's pile, each further sweep of the
// hand a tenth of a card higher.
void PittoreTavolo::su(const Scopa& e) {
  const Rettangolo r = layout::carta_scopa(ctx_.s, elemento_coppia(e.seggio), e.numero);
  dipingi_carta(ctx_, e.carta, r.left, r.top);
}

void PittoreTavolo::su(const FineGiocata&) {
  blocca_velocita(ctx_, false);
  ctx_.p.finestra.visibile(Controllo::led, false);
}

// The cards left on the table fly to the last capturer's pile, the first of
// them standing in for the played card.
void PittoreTavolo::su(const RaccoltaFinale& e) {
  blocca_velocita(ctx_, true);
  if (e.carte.empty()) {
    blocca_velocita(ctx_, false);
    return;
  }
  anima_presa(ctx_, e.seggio, e.carte.front(), e.carte);
  dopo_la_presa(ctx_);
  su(FineGiocata{});
}

}  // namespace cartavolo
