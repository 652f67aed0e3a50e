// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/movimento.h"

#include <algorithm>
#include <cmath>

#include "model/contesto.h"
#include "platform/immagini.h"
#include "table/colori.h"
#include "table/disegno.h"
#include "table/durate.h"
#include "table/layout.h"
#include "table/pausa.h"

namespace cartavolo {

namespace {

// Rank by id, 0 for an empty place: the recount reads it without branching.
constexpr auto RANGO = [] {
  std::array<std::uint8_t, NUM_CARTE + 1> r{};
  for (int id = 1; id <= NUM_CARTE; ++id) r[id] = static_cast<std::uint8_t>(valore(id));
  return r;
}();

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

void prenota_prese(Stato& s) {
  if (s.turno != 1 && s.turno != 3) return;
  if (!s.fine_mano) s.carte_prese[++s.num_prese] = s.carta_giocata;
  for (int i = 1; i <= s.num_da_prendere; ++i) s.carte_prese[++s.num_prese] = s.carte_mossa[i];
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

// The taken cards fan out above the played card, then the last one slides down
// over the fan, the trick turns face down and goes to the pile. Unseen, only
// the pauses and the cards' positions are kept: what is painted over them is
// drawing only.
void anima_presa(Contesto& ctx) {
  Stato& s = ctx.s;
  Superficie& sup = ctx.p.superficie;
  const bool disegna = sup.disegna();
  const double w = s.larghezza_carta, h = s.altezza_carta;
  const int e = elemento_coppia(s.turno);
  mostra_led(ctx, e);
  const double x0 = s.carta[s.carta_giocata].left, y0 = s.carta[s.carta_giocata].top;
  const int n = s.num_da_prendere;
  for (int i = 1; i <= n; ++i) {
    ritardo(ctx, durate::breve);
    if (disegna) cancella_carta(ctx, s.x_mossa[i], s.y_mossa[i]);
    dipingi_carta(ctx, s.carte_mossa[i], x0, y0 - 0.3 * i * h);
    // The erase also took what overlapping rows of a grown table showed.
    if (s.tavolo.righe() > RIGHE) ridisponi_tavolo(ctx, true);
  }
  ritardo(ctx, durate::media);
  s.ultimo_presa = s.turno;
  const double cima = y0 - 0.3 * n * h;
  scivola(ctx, s.carte_mossa[n], x0, y0);
  ritardo(ctx, durate::media);
  if (disegna) sup.dipingi(IMG_DORSOV, x0, y0, w, h);
  ritardo(ctx, durate::media);
  if (disegna) verso_il_mazzetto(ctx, e, x0, y0, cima);
  ritardo(ctx, durate::media);
  if (disegna) sul_mazzetto(ctx, e);
}

// The place a laid card goes to: a random empty one of the twelve, or, when all
// twelve are taken, the first free place of the rows the table grows by.
void posto_per_posa(Contesto& ctx, int& colonna, int& riga) {
  Stato& s = ctx.s;
  // All twelve places are counted: cheaper than stopping at a first empty one
  // nobody can predict.
  int vuoti = 0;
  for (int r = 1; r <= RIGHE; ++r)
    for (int c = 1; c <= COLONNE; ++c) vuoti += s.tavolo(c, r) == 0;
  if (vuoti > 0) {
    do {
      riga = static_cast<int>(3 * ctx.p.casuale.uniforme() + 1);
      colonna = static_cast<int>(4 * ctx.p.casuale.uniforme() + 1);
    } while (s.tavolo(colonna, riga) != 0);
    return;
  }
  ctx.esito.oltre_griglia = true;
  for (riga = RIGHE + 1; riga <= RIGHE_MAX; ++riga)
    for (colonna = 1; colonna <= COLONNE; ++colonna)
      if (s.tavolo(colonna, riga) == 0) {
        s.tavolo.apri_riga(riga);
        return;
      }
}

void posa(Contesto& ctx) {
  Stato& s = ctx.s;
  int colonna = 0, riga = 0;
  posto_per_posa(ctx, colonna, riga);
  ritardo(ctx, durate::breve);
  const Rettangolo r = layout::posto_griglia(s, colonna, riga);
  ctx.p.superficie.dipingi(s.carta_giocata, r.left, r.top, r.width, r.height);
  const Elemento& e = s.carta[s.carta_giocata];
  cancella_carta(ctx, e.left, e.top);
  s.carta[s.carta_giocata].sposta(r.left, r.top);
  s.tavolo(colonna, riga) = static_cast<std::uint8_t>(s.carta_giocata);
  // Opening a row closes the rows up: every table card moves.
  if (ctx.esito.oltre_griglia) ridisponi_tavolo(ctx);
  ctx.esito.colonna = colonna;
  ctx.esito.riga = riga;
}

// Only a capture marks cards, so only a capture looks for the marks.
void togli_prese_e_riconta(Contesto& ctx, bool presa) {
  Stato& s = ctx.s;
  int carte = 0, somma = 0;
  for (int r = 1; r <= s.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c) {
      std::uint8_t& posto = s.tavolo(c, r);
      // An empty place is asked about too: clearing it again changes nothing,
      // and it saves a branch on which places are taken.
      if (presa && selezionata(ctx, posto)) posto = 0;
      carte += posto != 0;
      somma += RANGO[posto];
    }
  s.somma_tavolo = somma;
  s.posti_vuoti = std::max(0, POSTI - carte);
}

void conta_scopa(Contesto& ctx) {
  Stato& s = ctx.s;
  if (s.posti_vuoti != POSTI || s.giocate == s.giocate_per_mano()) return;
  const int e = elemento_coppia(s.turno);
  const int k = ++s.scope_coppia[e];
  const Rettangolo r = layout::carta_scopa(s, e, k);
  dipingi_carta(ctx, s.carta_giocata, r.left, r.top);
  ctx.esito.scopa = true;
}

void prepara_esito(Contesto& ctx) {
  const Stato& s = ctx.s;
  EsitoMossa& esito = ctx.esito;
  esito.colonna = esito.riga = 0;
  esito.oltre_griglia = esito.scopa = false;
  esito.seggio = s.turno;
  esito.carta = s.carta_giocata;
  esito.posto = s.fine_mano ? 0 : s.posto_scelto;
  esito.num_prese = s.num_da_prendere;
  for (int i = 1; i <= s.num_da_prendere; ++i) esito.prese[i] = s.carte_mossa[i];
}

}  // namespace

void muovicarte(Contesto& ctx) {
  Stato& s = ctx.s;
  Finestra& finestra = ctx.p.finestra;
  finestra.abilita(VoceMenu::game_rate, false);
  prepara_esito(ctx);
  if (s.posti_vuoti == POSTI && s.fine_mano) {
    finestra.abilita(VoceMenu::game_rate, true);
    return;
  }
  const bool presa = s.num_da_prendere != 0;
  if (presa) {
    anima_presa(ctx);
    prenota_prese(s);
  } else {
    posa(ctx);
  }
  togli_prese_e_riconta(ctx, presa);
  if (presa && s.tavolo.righe() > RIGHE) ridisponi_tavolo(ctx);
  conta_scopa(ctx);
  for (int i = 1; i <= s.num_da_prendere; ++i) s.carte_mossa[i] = 0;
  finestra.abilita(VoceMenu::game_rate, true);
  finestra.visibile(Controllo::led, false);
}

}  // namespace cartavolo
