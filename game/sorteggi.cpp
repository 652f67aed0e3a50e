// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/sorteggi.h"

#include <algorithm>
#include <utility>

#include "game/mazzo.h"
#include "platform/contesto.h"
#include "model/testi.h"
#include "platform/immagini.h"
#include "model/colori.h"
#include "table/disegno.h"
#include "table/durate.h"
#include "table/layout.h"
#include "table/pausa.h"

namespace cartavolo {

namespace {

void nascondi_aiuti(Contesto& ctx) {
  ctx.p.finestra.visibile(Controllo::txt_help, false);
  ctx.p.finestra.visibile(Controllo::text4, false);
}

void nomi_predefiniti(Stato& s) {
  s.nomi[2] = testi::MATTEO;
  s.nomi[3] = testi::MARIA;
  s.nomi[4] = testi::CARLO;
}

// The portrait back in the centre of the table.
void metti_mazzo(Contesto& ctx) {
  const Rettangolo m = layout::mazzo(ctx.s);
  ctx.p.superficie.dipingi(IMG_DORSOV, m.left, m.top, m.width, m.height);
}

// Seats 4, 3, 2, 1, 4, ..., passing over the seats that drew a card of the pair.
int seggio_seguente(const Stato& s, int seggio) {
  do {
    seggio = seggio == 1 ? 4 : seggio - 1;
  } while (seggio == s.posto_sette || seggio == s.posto_dieci);
  return seggio;
}

// A label printed again in another colour wipes the old print first, so that
// no white edge is left round the yellow.
void stampa_etichetta(Contesto& ctx, int squadra, Colore colore) {
  Superficie& sup = ctx.p.superficie;
  const layout::Punto p = layout::etichetta_coppia(ctx.s, squadra);
  const std::string& testo = ctx.s.nomi_coppia[squadra];
  const Rettangolo r = sup.riquadro_testo(p.x, p.y, testo, layout::punti_etichette);
  sup.riempi(r.left, r.top, r.left + r.width - 1, r.top + r.height - 1, colori::panno);
  sup.stampa(p.x, p.y, testo, layout::punti_etichette, colore);
}

// The box the cloth wipes "Ripetere" with: 90 by 20 units from where it is
// written, and wider or taller where the printed text reaches further.
Rettangolo riquadro_ripetere(Contesto& ctx) {
  const layout::Punto p = layout::ripetere(ctx.s);
  const Rettangolo t =
      ctx.p.superficie.riquadro_testo(p.x, p.y, testi::RIPETERE, layout::punti_etichette);
  const double left = std::min(p.x, t.left), top = std::min(p.y, t.top);
  const double right = std::max(p.x + 90, t.left + t.width);
  const double bottom = std::max(p.y + 20, t.top + t.height);
  return {left, top, right - left, bottom - top};
}

// Wipes an earlier "Ripetere" and paints the deck again over anything the wipe touched.
void cancella_ripetere(Contesto& ctx) {
  const Rettangolo r = riquadro_ripetere(ctx);
  ctx.p.superficie.riempi(r.left, r.top, r.left + r.width, r.top + r.height, colori::panno);
  metti_mazzo(ctx);
}

// One card of the dealing-pair draw: waits for the press on the deck, then
// turns the card at the draw's position up at team `squadra`'s place.
void pesca(Contesto& ctx, int squadra) {
  Stato& s = ctx.s;
  s.carta_giocata = 0;
  ctx.eventi.emetti(AttesaMazzo{squadra});
  ctx.p.ciclo.attendi([&s] { return s.carta_giocata != 0; });
  const Rettangolo r = layout::carta_coppia(s, squadra);
  const int carta = s.carte_mescolate[s.posto_scelto];
  ctx.eventi.emetti(CartaPescata{squadra, carta});
  dipingi_carta(ctx, carta, r.left, r.top);
}

// Draws pairs until the ranks differ; returns the team with the higher card.
int coppia_vincente(Contesto& ctx) {
  Stato& s = ctx.s;
  for (;;) {
    // Twenty ties in a row use the deck up: it is shuffled again and the draw goes on.
    if (s.posto_scelto >= NUM_CARTE) {
      mescola_mazzo(ctx);
      s.posto_scelto = 1;
    }
    s.turno = 2;
    pesca(ctx, 1);
    cancella_ripetere(ctx);
    s.turno = 4;
    ++s.posto_scelto;
    pesca(ctx, 2);
    const int uno = valore(s.carte_mescolate[s.posto_scelto - 1]);
    const int due = valore(s.carte_mescolate[s.posto_scelto]);
    if (uno != due) return uno > due ? 1 : 2;
    ctx.p.finestra.beep();
    ctx.eventi.emetti(SorteggioPari{});
    const layout::Punto p = layout::ripetere(s);
    ctx.p.superficie.stampa(p.x, p.y, testi::RIPETERE, layout::punti_etichette, colori::bianco);
    ++s.posto_scelto;
  }
}

}  // namespace

void mostra_titolo(Contesto& ctx) {
  Finestra& f = ctx.p.finestra;
  const Rettangolo t = f.geometria(Controllo::testo);
  f.sposta(Controllo::testo, 2 * ctx.s.centro_x - t.width - 2, 0);
  f.visibile(Controllo::testo, true);
}

void siedi_coppie(Stato& s) {
  switch (s.posto_sette * s.posto_dieci) {
    case 2:   // 1 and 2: seat 2's drawer becomes the partner
    case 12:  // 3 and 4: seat 3's drawer moves to 2, beside seat 4's
      std::swap(s.nomi[2], s.nomi[3]);
      break;
    case 4:  // 1 and 4: seat 4's drawer moves to 3
    case 6:  // 2 and 3: seat 3's drawer moves to 4, partner of seat 2's
      std::swap(s.nomi[3], s.nomi[4]);
      break;
    default:  // 1 and 3, 2 and 4: already partners
      break;
  }
}

void Scelta_Casuale(Contesto& ctx) {
  Stato& s = ctx.s;
  nascondi_aiuti(ctx);
  nomi_predefiniti(s);
  // No seat is to play: the names light up only as the two cards come out.
  s.turno = 0;
  Posiziona_Players(ctx);
  metti_mazzo(ctx);
  s.turno = 4;
  s.posto_sette = s.posto_dieci = s.posto_scelto = 0;
  for (;;) {
    ++s.posto_scelto;
    const int id = s.carte_mescolate[s.posto_scelto];
    const Rettangolo r = layout::carta_sorteggio(s, s.turno);
    ctx.eventi.emetti(CartaScoperta{s.turno, id});
    dipingi_carta(ctx, id, r.left, r.top);
    ritardo(ctx, durate::media);
    if (id == SETTEBELLO) {
      s.posto_sette = s.turno;
      Evidenzia_Players(ctx);
    }
    if (id == RE_DENARI) {
      s.posto_dieci = s.turno;
      Evidenzia_Players(ctx);
    }
    if (s.posto_sette != 0 && s.posto_dieci != 0) break;
    s.turno = seggio_seguente(s, s.turno);
  }
  if (s.posto_dieci < s.posto_sette) std::swap(s.posto_sette, s.posto_dieci);
  siedi_coppie(s);
}

void mazzo(Contesto& ctx) {
  Stato& s = ctx.s;
  nascondi_aiuti(ctx);
  ctx.p.superficie.pulisci();
  s.fase = Fase::mazzo;
  mostra_titolo(ctx);
  mescola_mazzo(ctx);
  metti_mazzo(ctx);
  s.posto_scelto = 1;
  stampa_etichetta(ctx, 1, colori::bianco);
  stampa_etichetta(ctx, 2, colori::bianco);

  const int vince = coppia_vincente(ctx);
  stampa_etichetta(ctx, vince, colori::giallo);
  s.cartaio = vince;
  ctx.p.casuale_mazzo.riseme();
  const int t = static_cast<int>(ctx.p.casuale_mazzo.uniforme() * 10) + 1;
  if (t < 6) s.cartaio += 2;
  s.turno = seggio_dopo(s.cartaio);
  ctx.eventi.emetti(CartaioScelto{vince, s.cartaio});

  ritardo(ctx, durate::fine_sorteggio);
  ctx.p.superficie.pulisci();
  s.fase = Fase::nessuna;
}

}  // namespace cartavolo
