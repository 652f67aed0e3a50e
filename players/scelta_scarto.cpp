// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/scelta_scarto.h"

#include <climits>
#include <cstdlib>

#include "model/stato.h"
#include "players/memoria_carte.h"
#include "players/scelta_presa.h"

namespace cartavolo {

namespace {

// Cards of rank r that cannot be in another hand: the player's own and the
// played ones.
int note(Stato& s, int r) {
  return Carte_In_dorsov(s, r) + Carte_Uscite(s, r);
}

// Plays slot posto's card in the scratch values; returns the total the
// capture would leave on the table.
int resto_dopo(Stato& s, int posto) {
  s.posto_scelto = posto;
  s.carta_giocata = s.mani(posto, s.turno);
  s.valore_giocata = valore(s.carta_giocata);
  return std::abs(s.somma_tavolo - s.valore_giocata);
}

// PRIMA[i][j]: 1 when rank j (1..10) comes before rank i, the
// mask ord_massimo keeps equal counts in rank order with.
constexpr auto PRIMA = [] {
  std::array<std::array<int, 12>, 11> t{};
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j < i; ++j) t[i][j] = 1;
  return t;
}();

}  // namespace

int rischio_scopa_uguale(Stato& s) {
  if (s.opzioni.uguali.empty()) return SICURO;
  const int resto = resto_dopo(s, s.opzioni.uguali.front().posto);
  if (resto > 10 || note(s, resto) == 4) return SICURO;
  return RISCHIOSO;
}

int rischio_scopa_somme(Stato& s) {
  if (s.opzioni.somme.empty()) return SICURO;
  for (const OpzioneSomma& o : s.opzioni.somme) {
    const int resto = resto_dopo(s, o.posto);
    if (resto > 10) return SICURO;
    if (note(s, resto) < 2) return RISCHIOSO;
  }
  return RISCHIOSO;
}

void carta_su_vuoto(Stato& s) {
  std::array<int, 11> in_dorsov, uscite, carte_note{}, ordine_valori{};
  s.num_da_prendere = 0;
  Conta_Carte(s, in_dorsov, uscite);
  for (int r = 1; r <= 10; ++r) carte_note[r] = in_dorsov[r] + uscite[r];
  ord_massimo(carte_note, ordine_valori);
  for (int c = 10; c >= 1; --c) {
    const int r = ordine_valori[c];
    s.valore_giocata = r;
    // Ranks the player does not hold are passed over; for a held one the
    // count also brings posto_scelto to the highest slot holding it.
    if (in_dorsov[r] == 0 || Carte_In_dorsov(s, r) == 0) continue;
    s.carta_giocata = s.mani(s.posto_scelto, s.turno);
    if (s.posti_vuoti == POSTI) return;
    if (!fra_le_uguali(s) && !fra_le_somme(s)) return;
  }
  s.posto_scelto = 0;
}

void ord_massimo(std::array<int, 11>& carte_note, std::array<int, 11>& ordine_valori) {
  // A stable sort: the same order as exchange passes that swap only on a
  // strictly smaller count, so equal counts keep the lower rank first. Each
  // rank's place is counted (the counts below its own, and the equal ones of
  // lower ranks) rather than found by swaps: no branch on the counts, and the
  // inner loop runs over whole vectors, elements 0 and 11 padding it.
  std::array<int, 12> conti;
  conti.fill(INT_MAX);
  for (int i = 1; i <= 10; ++i) conti[i] = carte_note[i];
  for (int i = 1; i <= 10; ++i) {
    int posto = 1;
    for (int j = 0; j < 12; ++j)
      posto += (conti[j] < conti[i]) | ((conti[j] == conti[i]) & PRIMA[i][j]);
    carte_note[posto] = conti[i];
    ordine_valori[posto] = i;
  }
}

}  // namespace cartavolo
