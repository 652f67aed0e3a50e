// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/turno_computer.h"

#include <stdexcept>

#include "model/testi.h"
#include "players/dorsi.h"
#include "players/regole_presa.h"
#include "players/scelta_presa.h"
#include "players/scelta_scarto.h"
#include "table/disegno.h"
#include "table/durate.h"
#include "table/layout.h"
#include "table/pausa.h"

namespace cartavolo {

namespace {

bool giocata(int v) {
  return v > GIOCATA;
}

void prendi_uguale(Contesto& ctx) {
  ord_settanta_uguale(ctx.s);
  ctx.s.posto_scelto = ctx.s.opzioni.uguali.front().posto;
  scelta_uguale(ctx);
}

void posa(Stato& s, int posto) {
  s.posto_scelto = posto;
  s.carta_giocata = s.mani(posto, s.turno);
  s.valore_giocata = valore(s.carta_giocata);
  s.num_da_prendere = 0;
}

// Only equal captures, and taking would leave a sweep: the first card without an
// equal option that brings the table above 10, where no single card sweeps.
// Returns false when no card qualifies.
bool posa_sopra_dieci(Stato& s) {
  for (int i = 1; i <= s.carte_in_mano; ++i) {
    const int v = s.mani(i, s.turno);
    if (giocata(v)) continue;
    s.posto_scelto = i;
    if (fra_le_uguali(s)) continue;
    if (s.somma_tavolo + valore(v) > 10) {
      posa(s, i);
      return true;
    }
  }
  return false;
}

// Lays the card carta_su_vuoto has just chosen. Where this is called nothing
// can be taken (or the table is empty), so it always finds one.
void posa_scelta(Contesto& ctx) {
  posa(ctx.s, ctx.s.posto_scelto);
}

// A uniformly drawn unplayed card; a draw past the last slot (a rounding
// edge of n x r + 1) counts as a missed attempt.
void carta_a_caso(Contesto& ctx) {
  Stato& s = ctx.s;
  for (;;) {
    s.posto_scelto = static_cast<int>(s.carte_in_mano * ctx.p.casuale.uniforme() + 1);
    ctx.p.ciclo.pompa();
    if (s.posto_scelto <= s.carte_in_mano && s.mani(s.posto_scelto, s.turno) < GIOCATA) break;
  }
  s.carta_giocata = s.mani(s.posto_scelto, s.turno);
  s.valore_giocata = valore(s.carta_giocata);
  if (s.opzioni.uguali.empty() && s.opzioni.somme.empty()) return;
  ord_settanta_uguale(s);
  if (fra_le_uguali(s)) {
    scelta_uguale(ctx);
    return;
  }
  ord_settanta_somme(s);
  if (fra_le_somme(s)) {
    // Sum option 1, whose card need not be the one drawn.
    scelta_somme(ctx);
    return;
  }
  ritardo(ctx, durate::breve);
  s.num_da_prendere = 0;
  s.somma_scelta = 0;
}

// Nothing to take on a non-empty table, or both kinds of capture risky: here
// the name at the seat decides. An empty table is the same for everyone.
void carattere(Contesto& ctx, bool entrambi_rischiosi) {
  Stato& s = ctx.s;
  s.num_da_prendere = 0;
  if (s.posti_vuoti == POSTI) {
    carta_su_vuoto(s);
    posa_scelta(ctx);
    return;
  }
  const std::string& nome = s.nomi[s.turno];
  if (nome == testi::MATTEO) {
    carta_a_caso(ctx);
  } else if (nome == testi::MARIA) {
    if (entrambi_rischiosi && !s.opzioni.uguali.empty())
      prendi_uguale(ctx);
    else
      carta_a_caso(ctx);
  } else if (entrambi_rischiosi && !s.opzioni.somme.empty()) {
    ord_settanta_somme(s);
    scelta_somme(ctx);
  } else {
    carta_su_vuoto(s);
    posa_scelta(ctx);
  }
}

void decidi(Contesto& ctx) {
  Stato& s = ctx.s;
  decisione_prima(s);
  switch (s.decisione) {
    case PRENDE_UGUALE_SCOPA:
      prendi_uguale(ctx);
      return;
    case SOLO_UGUALI:
      if (rischio_scopa_uguale(s) == SICURO || !posa_sopra_dieci(s)) prendi_uguale(ctx);
      return;
    case SOMMA_SCOPA:
      ord_settanta_somme(s);
      scelta_somme(ctx);
      return;
    case SOLO_SOMME:
      ord_settanta_somme(s);
      if (rischio_scopa_somme(s) == SICURO) {
        scelta_somme(ctx);
        return;
      }
      carta_su_vuoto(s);
      if (s.posto_scelto > 0)
        s.carta_giocata = s.mani(s.posto_scelto, s.turno);
      else
        scelta_somme(ctx);
      return;
    case UGUALI_E_SOMME: {
      const bool uguale_rischiosa = rischio_scopa_uguale(s) != SICURO;
      const bool somma_rischiosa = rischio_scopa_somme(s) != SICURO;
      if (uguale_rischiosa && somma_rischiosa) {
        carattere(ctx, true);
      } else if (somma_rischiosa) {
        prendi_uguale(ctx);
      } else {
        // Sum option 1 as found: no primiera ordering here.
        scelta_somme(ctx);
      }
      return;
    }
    default:
      carattere(ctx, false);
      return;
  }
}

// Plays the chosen card: sound, the slot marked played, the card shown beside
// the grid and the face-down hand redrawn without it.
void mostra_giocata(Contesto& ctx) {
  Stato& s = ctx.s;
  ctx.p.suoni.suona_carta();
  s.mani(s.posto_scelto, s.turno) += GIOCATA;
  const Rettangolo r = layout::carta_giocata(s);
  dipingi_carta(ctx, s.carta_giocata, r.left, r.top);
  if (s.turno == 3)
    cancella_dorsov(ctx);
  else
    cancella_dorsoo(ctx);
  ritardo(ctx, durate::breve);
}

}  // namespace

void decisione_prima(Stato& s) {
  const Opzioni& o = s.opzioni;
  for (std::size_t k = 0; k < o.somme.size(); ++k) {
    s.contatore = static_cast<double>(k + 1);
    s.carta_giocata = s.mani(o.somme[k].posto, s.turno);
    s.valore_giocata = valore(s.carta_giocata);
    if (s.valore_giocata == s.somma_tavolo) {
      s.decisione = SOMMA_SCOPA;
      return;
    }
  }
  const bool una_carta = s.somma_tavolo < 11 && s.posti_vuoti == POSTI - 1;
  const bool uguali = !o.uguali.empty(), somme = !o.somme.empty();
  if (una_carta)
    s.decisione = uguali ? PRENDE_UGUALE_SCOPA : NIENTE;
  else if (uguali)
    s.decisione = somme ? UGUALI_E_SOMME : SOLO_UGUALI;
  else
    s.decisione = somme ? SOLO_SOMME : NIENTE;
}

void gioco2(Contesto& ctx) {
  Stato& s = ctx.s;
  bool resta = false;
  for (int i = 1; i <= s.carte_in_mano && !resta; ++i) resta = !giocata(s.mani(i, s.turno));
  if (!resta) throw std::logic_error("gioco2: the hand at turno has no card left to play");
  cerca_prese(ctx);
  decidi(ctx);
  mostra_giocata(ctx);
}

}  // namespace cartavolo
