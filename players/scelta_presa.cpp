// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/scelta_presa.h"

#include <utility>

#include "model/contesto.h"
#include "table/disegno.h"

namespace cartavolo {

namespace {

int preferenza(const Stato& s, const OpzioneSomma& o) {
  return preferenza_settanta(s.mani(o.posto, s.turno) % 10);
}

// Puts table card id into the move list at k with its current position (the
// 16-bit integers the move routine starts from) and marks it as captured.
void prendi(Contesto& ctx, int k, int id) {
  ctx.s.metti_in_mossa(k, id);
  segna_presa(ctx, id);
}

}  // namespace

void ord_settanta_somme(Stato& s) {
  auto& somme = s.opzioni.somme;
  // Exchange passes swap only on a strict improvement, so equal preferences
  // (one card's several sums among them) keep the order they were found in.
  for (bool scambiato = true; scambiato;) {
    scambiato = false;
    for (std::size_t i = 1; i < somme.size(); ++i) {
      if (preferenza(s, somme[i]) < preferenza(s, somme[i - 1])) {
        std::swap(somme[i], somme[i - 1]);
        scambiato = true;
      }
    }
  }
}

void ord_settanta_uguale(Stato&) {}

void scelta_uguale(Contesto& ctx) {
  Stato& s = ctx.s;
  s.carta_giocata = s.mani(s.posto_scelto, s.turno);
  s.valore_giocata = valore(s.carta_giocata);
  for (const OpzioneUguale& o : s.opzioni.uguali) {
    if (o.posto != s.posto_scelto) continue;
    prendi(ctx, 1, o.carta);
    s.num_da_prendere = 1;
    return;
  }
  // Callers only come here for a slot that has an equal option; should one
  // not, the card is laid rather than taking a card it has no right to.
  s.num_da_prendere = 0;
}

void scelta_somme(Contesto& ctx) {
  Stato& s = ctx.s;
  const OpzioneSomma& o = s.opzioni.somme.front();
  s.num_da_prendere = o.n;
  s.posto_scelto = o.posto;
  s.carta_giocata = s.mani(s.posto_scelto, s.turno);
  s.valore_giocata = valore(s.carta_giocata);
  for (int k = 1; k <= o.n; ++k) prendi(ctx, k, o.carte[k - 1]);
}

bool fra_le_uguali(const Stato& s) {
  for (const OpzioneUguale& o : s.opzioni.uguali)
    if (o.posto == s.posto_scelto) return true;
  return false;
}

bool fra_le_somme(const Stato& s) {
  for (const OpzioneSomma& o : s.opzioni.somme)
    if (o.posto == s.posto_scelto) return true;
  return false;
}

}  // namespace cartavolo
