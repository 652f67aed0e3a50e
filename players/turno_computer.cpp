// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/turno_computer.h"

#include <stdexcept>
#include <string>

#include "model/testi.h"
#include "players/regole_presa.h"
#include "players/scelta_presa.h"
#include "players/scelta_scarto.h"

namespace cartavolo {

namespace {

// The pause before a card drawn at random is laid, in pause units.
constexpr double PAUSA_CARTA_A_CASO = 1;

void prendi_uguale(Pensiero& p) {
  ord_settanta_uguale(p);
  p.posto_scelto = p.opzioni.uguali.front().posto;
  scelta_uguale(p);
}

void posa(Pensiero& p, int posto) {
  p.posto_scelto = posto;
  p.carta_giocata = p.v.carta(posto);
  p.valore_giocata = valore(p.carta_giocata);
  p.num_da_prendere = 0;
}

// Only equal captures, and taking would leave a sweep: the first card without an
// equal option that brings the table above 10, where no single card sweeps.
// Returns false when no card qualifies.
bool posa_sopra_dieci(Pensiero& p) {
  for (int i = 1; i <= p.v.carte_in_mano; ++i) {
    if (p.v.giocato(i)) continue;
    p.posto_scelto = i;
    if (fra_le_uguali(p)) continue;
    if (p.v.somma_tavolo + valore(p.v.carta(i)) > 10) {
      posa(p, i);
      return true;
    }
  }
  return false;
}

// Lays the card carta_su_vuoto has just chosen. Where this is called nothing
// can be taken (or the table is empty), so it always finds one.
void posa_scelta(Pensiero& p) {
  posa(p, p.posto_scelto);
}

// A uniformly drawn unplayed card; a draw past the last slot (a rounding
// edge of n x r + 1) counts as a missed attempt.
void carta_a_caso(Pensiero& p, Casuale& casuale) {
  do {
    p.posto_scelto = static_cast<int>(p.v.carte_in_mano * casuale.uniforme() + 1);
  } while (p.posto_scelto > p.v.carte_in_mano || p.v.giocato(p.posto_scelto));
  p.carta_giocata = p.v.carta(p.posto_scelto);
  p.valore_giocata = valore(p.carta_giocata);
  if (p.opzioni.uguali.empty() && p.opzioni.somme.empty()) return;
  ord_settanta_uguale(p);
  if (fra_le_uguali(p)) {
    scelta_uguale(p);
    return;
  }
  ord_settanta_somme(p);
  if (fra_le_somme(p)) {
    // Sum option 1, whose card need not be the one drawn.
    scelta_somme(p);
    return;
  }
  p.passi.aggiungi(Passo::pausa(PAUSA_CARTA_A_CASO));
  p.num_da_prendere = 0;
  p.somma_scelta = 0;
}

// Nothing to take on a non-empty table, or both kinds of capture risky: here
// the name at the seat decides. An empty table is the same for everyone.
void carattere(Pensiero& p, Casuale& casuale, bool entrambi_rischiosi) {
  p.num_da_prendere = 0;
  if (p.v.posti_vuoti == POSTI) {
    carta_su_vuoto(p);
    posa_scelta(p);
    return;
  }
  if (p.v.nome == testi::MATTEO) {
    carta_a_caso(p, casuale);
  } else if (p.v.nome == testi::MARIA) {
    if (entrambi_rischiosi && !p.opzioni.uguali.empty())
      prendi_uguale(p);
    else
      carta_a_caso(p, casuale);
  } else if (entrambi_rischiosi && !p.opzioni.somme.empty()) {
    ord_settanta_somme(p);
    scelta_somme(p);
  } else {
    carta_su_vuoto(p);
    posa_scelta(p);
  }
}

void decidi(Pensiero& p, Casuale& casuale) {
  decisione_prima(p);
  switch (p.decisione) {
    case PRENDE_UGUALE_SCOPA:
      prendi_uguale(p);
      return;
    case SOLO_UGUALI:
      if (rischio_scopa_uguale(p) == SICURO || !posa_sopra_dieci(p)) prendi_uguale(p);
      return;
    case SOMMA_SCOPA:
      ord_settanta_somme(p);
      scelta_somme(p);
      return;
    case SOLO_SOMME:
      ord_settanta_somme(p);
      if (rischio_scopa_somme(p) == SICURO) {
        scelta_somme(p);
        return;
      }
      carta_su_vuoto(p);
      if (p.posto_scelto > 0)
        p.carta_giocata = p.v.carta(p.posto_scelto);
      else
        scelta_somme(p);
      return;
    case UGUALI_E_SOMME: {
      const bool uguale_rischiosa = rischio_scopa_uguale(p) != SICURO;
      const bool somma_rischiosa = rischio_scopa_somme(p) != SICURO;
      if (uguale_rischiosa && somma_rischiosa) {
        carattere(p, casuale, true);
      } else if (somma_rischiosa) {
        prendi_uguale(p);
      } else {
        // Sum option 1 as found: no primiera ordering here.
        scelta_somme(p);
      }
      return;
    }
    default:
      carattere(p, casuale, false);
      return;
  }
}

}  // namespace

void decisione_prima(Pensiero& p) {
  const Opzioni& o = p.opzioni;
  for (const OpzioneSomma& somma : o.somme) {
    p.carta_giocata = p.v.carta(somma.posto);
    p.valore_giocata = valore(p.carta_giocata);
    if (p.valore_giocata == p.v.somma_tavolo) {
      p.decisione = SOMMA_SCOPA;
      return;
    }
  }
  const bool una_carta = p.v.somma_tavolo < 11 && p.v.posti_vuoti == POSTI - 1;
  const bool uguali = !o.uguali.empty(), somme = !o.somme.empty();
  if (una_carta)
    p.decisione = uguali ? PRENDE_UGUALE_SCOPA : NIENTE;
  else if (uguali)
    p.decisione = somme ? UGUALI_E_SOMME : SOLO_UGUALI;
  else
    p.decisione = somme ? SOLO_SOMME : NIENTE;
}

Scelta gioco2(const Vista& vista, Casuale& casuale, Opzioni& opzioni) {
  bool resta = false;
  for (int i = 1; i <= vista.carte_in_mano && !resta; ++i) resta = !vista.giocato(i);
  if (!resta) throw std::logic_error("gioco2: the hand at turno has no card left to play");
  Pensiero p(vista, opzioni);
  cerca_prese(p);
  decidi(p, casuale);
  return {p.mossa(), p.passi};
}

}  // namespace cartavolo
