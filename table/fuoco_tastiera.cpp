// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/fuoco_tastiera.h"

#include <algorithm>

#include "model/applica.h"
#include "model/colori.h"
#include "platform/contesto.h"
#include "table/disegno.h"
#include "table/pressione.h"

namespace cartavolo {

namespace {

// The frame is painted only while the keys can act on what it shows, which
// is when a press there would count: the press handler's own guard.
bool sceglie_carta(const Stato& s) {
  return puo_agire(s, Fase::gioco1);
}
bool attende_segni(const Stato& s) {
  return puo_agire(s, Fase::verifica);
}

bool giocato(const Stato& s, int slot) {
  return s.mani(slot, 1) > GIOCATA;
}

bool posto_di(const Stato& s, int id, int& c, int& r) {
  for (r = 1; r <= s.tavolo.righe(); ++r)
    for (c = 1; c <= COLONNE; ++c)
      if (id != 0 && s.tavolo(c, r) == id) return true;
  return false;
}

// Three units wide, inside the card and inside the capture mark's one-unit
// red line (inset 2), so that a marked card shows both.
void disegna_cornice(Superficie& sup, const Rettangolo& r, double rientro) {
  for (int i = 0; i < 3; ++i) {
    const double d = rientro + i;
    sup.contorno(r.left + d, r.top + d, r.left + r.width - d, r.top + r.height - d,
                 colori::fuoco_tastiera);
  }
}

}  // namespace

int FuocoTastiera::slot(const Stato& s) const {
  const int n = s.carte_in_mano;
  const int da = std::clamp(slot_, 1, std::max(n, 1));
  for (int k = da; k <= n; ++k)
    if (!giocato(s, k)) return k;
  for (int k = da - 1; k >= 1; --k)
    if (!giocato(s, k)) return k;
  return 0;
}

int FuocoTastiera::carta_tavolo(const Stato& s) const {
  int c = 0, r = 0;
  return posto_di(s, carta_, c, r) ? carta_ : 0;
}

bool FuocoTastiera::sul_tavolo(const Stato& s) const {
  return s.fase == Fase::verifica;
}

int FuocoTastiera::carta_a_fuoco(const Stato& s) const {
  if (sul_tavolo(s)) return carta_tavolo(s);
  const int k = slot(s);
  return k == 0 ? 0 : s.mani(k, 1);
}

layout::Punto FuocoTastiera::punto_mano(const Stato& s, int slot) {
  const Rettangolo r = layout::carta_mano(s, 1, slot);
  // A quarter in: inside the slot's own half-card column however the strip overlaps.
  return {r.left + s.larghezza_carta / 4, r.top + s.altezza_carta / 2};
}

layout::Punto FuocoTastiera::punto_tavolo(const Stato& s, int id) {
  int c = 0, r = 0;
  if (!posto_di(s, id, c, r)) return {-1, -1};
  const Rettangolo v = layout::parte_visibile_tavolo(s, c, r);
  return {v.left + v.width / 2, v.top + v.height / 2};
}

bool FuocoTastiera::tasto(Contesto& ctx, Tasto t, int cifra) {
  const bool tab = t == Tasto::tab || t == Tasto::tab_indietro;
  if (tab && !attende_segni(ctx.s)) return false;
  usata_ = true;
  switch (t) {
    case Tasto::sinistra:
    case Tasto::destra:
    case Tasto::cifra:
      muovi_mano(ctx, t, cifra);
      return true;
    case Tasto::tab:
    case Tasto::tab_indietro:
      muovi_tavolo(ctx, t == Tasto::tab);
      return true;
    case Tasto::invio:
    case Tasto::spazio:
      premi(ctx);
      return true;
  }
  return false;
}

void FuocoTastiera::muovi_mano(Contesto& ctx, Tasto t, int cifra) {
  const Stato& s = ctx.s;
  if (!sceglie_carta(s)) return;
  const int n = s.carte_in_mano;
  int k = slot(s);
  if (k == 0) return;
  if (t == Tasto::cifra) {
    // The n-th card still in hand, counted from the left; 0 is the tenth.
    const int voluto = cifra == 0 ? 10 : cifra;
    int visti = 0;
    for (int i = 1; i <= n; ++i)
      if (!giocato(s, i) && ++visti == voluto) k = i;
    if (visti < voluto) return;
  } else {
    const int passo = t == Tasto::destra ? 1 : -1;
    for (int i = k + passo; i >= 1 && i <= n; i += passo)
      if (!giocato(s, i)) {
        k = i;
        break;
      }
  }
  const bool cambio = k != slot(s);
  slot_ = k;
  dipingi_cornice(ctx);
  if (cambio && al_cambio) al_cambio();
}

void FuocoTastiera::muovi_tavolo(Contesto& ctx, bool avanti) {
  const CarteMossa ids = carte_in_tavola(ctx.s);
  if (ids.empty()) return;
  const auto qui = std::find(ids.begin(), ids.end(), carta_tavolo(ctx.s));
  const int n = ids.size();
  int i;
  if (qui == ids.end())
    i = avanti ? 0 : n - 1;
  else
    i = (static_cast<int>(qui - ids.begin()) + (avanti ? 1 : n - 1)) % n;
  carta_ = ids[i];
  dipingi_cornice(ctx);
  if (al_cambio) al_cambio();
}

// The key is a press: where the mouse would press the same card.
void FuocoTastiera::premi(Contesto& ctx) {
  const Stato& s = ctx.s;
  layout::Punto p;
  if (s.fase == Fase::mazzo) {
    p = {s.centro_x, s.centro_y};
  } else if (sul_tavolo(s)) {
    if (carta_tavolo(s) == 0) return;
    p = punto_tavolo(s, carta_tavolo(s));
  } else {
    const int k = slot(s);
    if (k == 0) return;
    p = punto_mano(s, k);
  }
  const int prima = carta_a_fuoco(s);
  Form_MouseDown(ctx, p.x, p.y);
  // A mark taken off repaints its card, and the frame with it.
  if (cornice_ == Cornice::tavolo && attende_segni(s)) dipingi_cornice(ctx);
  // The card played: the hand strip was repainted, and the focus has moved on.
  if (cornice_ == Cornice::mano && !sceglie_carta(s)) cornice_ = Cornice::nessuna;
  if (carta_a_fuoco(s) != prima && al_cambio) al_cambio();
}

void FuocoTastiera::dipingi_cornice(Contesto& ctx) {
  cancella_cornice(ctx);
  const Stato& s = ctx.s;
  Superficie& sup = ctx.p.superficie;
  if (sceglie_carta(s) && slot(s) != 0) {
    cornice_ = Cornice::mano;
    cornice_id_ = slot(s);
    if (sup.disegna()) disegna_cornice(sup, layout::parte_visibile_mano(s, cornice_id_), 3);
  } else if (attende_segni(s) && carta_tavolo(s) != 0) {
    int c = 0, r = 0;
    posto_di(s, carta_tavolo(s), c, r);
    cornice_ = Cornice::tavolo;
    cornice_id_ = carta_tavolo(s);
    if (sup.disegna()) disegna_cornice(sup, layout::parte_visibile_tavolo(s, c, r), 5);
  }
  if (dopo_cornice) dopo_cornice();
}

void FuocoTastiera::cancella_cornice(Contesto& ctx) {
  const Stato& s = ctx.s;
  int c = 0, r = 0;
  // The hand's frame lives only while a card is being chosen: once one is
  // played the strip has been painted again without it.
  if (cornice_ == Cornice::mano && sceglie_carta(s) && ctx.p.superficie.disegna())
    ridisegno_carte(ctx);
  else if (cornice_ == Cornice::tavolo && posto_di(s, cornice_id_, c, r))
    ridipingi_carta_tavolo(ctx, cornice_id_);
  cornice_ = Cornice::nessuna;
  cornice_id_ = 0;
}

void FuocoTastiera::mostra(Contesto& ctx) {
  const Stato& s = ctx.s;
  if (!usata_ || cornice_ != Cornice::nessuna) return;
  if (!sceglie_carta(s) && !attende_segni(s)) return;
  if (attende_segni(s)) {
    const CarteMossa ids = carte_in_tavola(s);
    carta_ = ids.empty() ? 0 : ids.front();
  }
  dipingi_cornice(ctx);
  if (al_cambio) al_cambio();
}

void FuocoTastiera::ricomincia() {
  slot_ = 1;
  carta_ = 0;
  cornice_ = Cornice::nessuna;
  cornice_id_ = 0;
}

}  // namespace cartavolo
