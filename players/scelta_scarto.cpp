// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/scelta_scarto.h"

#include <cstdlib>

#include "players/memoria_carte.h"
#include "players/scelta_presa.h"

namespace cartavolo {

namespace {

// Cards of rank r that cannot be in another hand: the player's own and the
// played ones.
int note(Pensiero& p, int r) {
  return Carte_In_dorsov(p, r) + Carte_Uscite(p.v, r);
}

// Plays slot posto's card in the scratch values; returns the total the
// capture would leave on the table.
int resto_dopo(Pensiero& p, int posto) {
  p.posto_scelto = posto;
  p.carta_giocata = p.v.carta(posto);
  p.valore_giocata = valore(p.carta_giocata);
  return std::abs(p.v.somma_tavolo - p.valore_giocata);
}

}  // namespace

int rischio_scopa_uguale(Pensiero& p) {
  if (p.opzioni.uguali.empty()) return SICURO;
  const int resto = resto_dopo(p, p.opzioni.uguali.front().posto);
  if (resto > 10 || note(p, resto) == 4) return SICURO;
  return RISCHIOSO;
}

int rischio_scopa_somme(Pensiero& p) {
  for (const OpzioneSomma& o : p.opzioni.somme) {
    const int resto = resto_dopo(p, o.posto);
    if (resto > 10) return SICURO;
    if (note(p, resto) < 2) return RISCHIOSO;
  }
  return p.opzioni.somme.empty() ? SICURO : RISCHIOSO;
}

void carta_su_vuoto(Pensiero& p) {
  std::array<int, 11> in_dorsov, uscite, carte_note{}, ordine_valori{};
  p.num_da_prendere = 0;
  Conta_Carte(p.v, in_dorsov, uscite);
  for (int r = 1; r <= 10; ++r) carte_note[r] = in_dorsov[r] + uscite[r];
  ord_massimo(carte_note, ordine_valori);
  for (int c = 10; c >= 1; --c) {
    const int r = ordine_valori[c];
    p.valore_giocata = r;
    // Ranks the player does not hold are passed over; for a held one the
    // count also brings posto_scelto to the highest slot holding it.
    if (in_dorsov[r] == 0 || Carte_In_dorsov(p, r) == 0) continue;
    p.carta_giocata = p.v.carta(p.posto_scelto);
    if (p.v.posti_vuoti == POSTI) return;
    if (!fra_le_uguali(p) && !fra_le_somme(p)) return;
  }
  p.posto_scelto = 0;
}

void ord_massimo(std::array<int, 11>& carte_note, std::array<int, 11>& ordine_valori) {
  // A stable sort: each rank goes after the ranks of a smaller count and
  // after those of its own count that are lower, as exchange passes that
  // swap only on a strictly smaller count would leave them. Its place is
  // counted rather than found by swaps: this runs for most cards laid, and
  // the counts give the swaps no order a branch could guess.
  const std::array<int, 11> conti = carte_note;
  for (int r = 1; r <= 10; ++r) {
    int posto = 1;
    for (int altro = 1; altro <= 10; ++altro)
      posto += (conti[altro] < conti[r]) | ((conti[altro] == conti[r]) & (altro < r));
    carte_note[posto] = conti[r];
    ordine_valori[posto] = r;
  }
}

}  // namespace cartavolo
