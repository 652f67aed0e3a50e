// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/disegno.h"

#include <string>

#include "model/colori.h"
#include "platform/contesto.h"
#include "table/layout.h"

namespace cartavolo {

namespace {

// A text printed again over itself would thicken its smoothed edges turn after
// turn: the old print is wiped with the cloth first.
void ristampa(Superficie& sup, layout::Punto p, std::string_view testo, Colore colore) {
  const Rettangolo r = sup.riquadro_testo(p.x, p.y, testo, layout::punti_nomi);
  // The rectangle's far edge is left + width - 1, because riempi takes the last row and column
  // included.
  sup.riempi(r.left, r.top, r.left + r.width - 1, r.top + r.height - 1, colori::panno);
  sup.stampa(p.x, p.y, testo, layout::punti_nomi, colore);
}

// One seat's name: across for seats 1 and 3, one letter per line for 2 and 4.
void stampa_nome(Contesto& ctx, int seggio, Colore colore) {
  const Stato& s = ctx.s;
  Superficie& sup = ctx.p.superficie;
  const std::string& nome = s.nomi[seggio];
  // Odd seats, 1 and 3, print across; even seats print one letter per line.
  if (seggio % 2 == 1) {
    ristampa(sup, layout::nome(s, seggio), nome, colore);
    return;
  }
  // Letter i prints at line i + 1, wiping only its own rectangle.
  for (std::size_t i = 0; i < nome.size(); ++i)
    ristampa(sup, layout::nome(s, seggio, static_cast<int>(i) + 1),
             std::string_view(nome).substr(i, 1), colore);
}

void cornice(Contesto& ctx, int id) {
  const Stato& s = ctx.s;
  const Elemento& e = s.carta[id];
  // The frame sits two units inside the card's edges.
  ctx.p.superficie.contorno(e.left + 2, e.top + 2, e.left + s.larghezza_carta - 2,
                            e.top + s.altezza_carta - 2, colori::segno_presa);
}

bool cresciuto(const Stato& s) {
  // More than RIGHE rows means the grid overlaps itself.
  return s.tavolo.righe() > RIGHE;
}

}  // namespace

void dipingi_carta(Contesto& ctx, int id, double x, double y) {
  Stato& s = ctx.s;
  ctx.p.superficie.dipingi(id, x, y, s.larghezza_carta, s.altezza_carta);
  // The element moves even when nothing is drawn, so later repaints and frames use the new place.
  s.carta[id].sposta(x, y);
}

void cancella_carta(Contesto& ctx, double x, double y) {
  const Stato& s = ctx.s;
  // The fill reaches one unit beyond each edge, so the card's border is wiped too.
  ctx.p.superficie.riempi(x - 1, y - 1, x + s.larghezza_carta + 1, y + s.altezza_carta + 1,
                          colori::panno);
}

void segna_presa(Contesto& ctx, int id) {
  ctx.s.carta[id].segnata = true;
  // On a grown table a lone frame would ignore the overlapping cards, so the whole grid is laid
  // out again, the mark included.
  if (cresciuto(ctx.s))
    ridisponi_tavolo(ctx);
  else
    cornice(ctx, id);
}

void togli_segno(Contesto& ctx, int id) {
  ctx.s.carta[id].segnata = false;
  ridipingi_carta_tavolo(ctx, id);
}

void ridisponi_tavolo(Contesto& ctx) {
  Stato& s = ctx.s;
  const Rettangolo a = layout::area_griglia(s);
  // Only the erase waits on disegna(); the cards below still move their elements to the grid
  // places.
  if (ctx.p.superficie.disegna())
    ctx.p.superficie.riempi(a.left - 1, a.top - 1, a.left + a.width + 1, a.top + a.height + 1,
                            colori::panno);
  // Rows are painted in order, so where rows overlap a later row covers an earlier one, each
  // card's frame just after it.
  for (int r = 1; r <= s.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c) {
      const int id = s.tavolo(c, r);
      // 0 marks an empty place.
      if (id == 0) continue;
      const Rettangolo p = layout::posto_griglia(s, c, r);
      dipingi_carta(ctx, id, p.left, p.top);
      if (selezionata(ctx, id)) cornice(ctx, id);
    }
}

void ridipingi_carta_tavolo(Contesto& ctx, int id) {
  // Nothing is painted or moved while drawing is off.
  if (!ctx.p.superficie.disegna()) return;
  if (cresciuto(ctx.s)) {
    ridisponi_tavolo(ctx);
    return;
  }
  const Elemento& e = ctx.s.carta[id];
  ctx.p.superficie.dipingi(id, e.left, e.top, ctx.s.larghezza_carta, ctx.s.altezza_carta);
  if (selezionata(ctx, id)) cornice(ctx, id);
}

bool selezionata(const Contesto& ctx, int id) {
  return ctx.s.carta[id].segnata;
}

void ridisegno_carte(Contesto& ctx) {
  if (!ctx.p.superficie.disegna()) return;
  const Stato& s = ctx.s;
  const Rettangolo r = layout::striscia_mano(s);
  // The strip is cleared to the card height plus two units.
  ctx.p.superficie.riempi(r.left, r.top, r.left + r.width, r.top + s.altezza_carta + 2,
                          colori::panno);
  for (int slot = 1; slot <= s.carte_in_mano; ++slot) {
    const int id = s.mani(slot, 1);
    // A played slot stays a gap, and the cards after it keep their places.
    if (id > GIOCATA) continue;
    const Rettangolo c = layout::carta_mano(s, 1, slot);
    ctx.p.superficie.dipingi(id, c.left, c.top, c.width, c.height);
  }
}

void Posiziona_Players(Contesto& ctx) {
  if (!ctx.p.superficie.disegna()) return;
  for (int seggio = 1; seggio <= 4; ++seggio)
    stampa_nome(ctx, seggio, ctx.s.turno == seggio ? colori::nome_di_turno : colori::nome);
}

void Evidenzia_Players(Contesto& ctx) {
  if (!ctx.p.superficie.disegna()) return;
  // A zero seat is skipped, so either name may be missing.
  for (int seggio : {ctx.s.posto_sette, ctx.s.posto_dieci})
    if (seggio != 0) stampa_nome(ctx, seggio, colori::nome_di_turno);
}

}  // namespace cartavolo
