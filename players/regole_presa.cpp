// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/regole_presa.h"

#include <algorithm>
#include <array>
#include <bit>

#include "players/scelta_presa.h"

namespace cartavolo {

void carta_uguale(Pensiero& p) {
  p.uguale_possibile = false;
  const int rango = valore(p.carta_giocata);
  for (const Pensiero::CartaTavolo& t : p.tavolo) {
    if (t.valore != rango) continue;
    if (p.umano) {
      p.uguale_possibile = true;
      p.num_da_prendere = 1;
      return;
    }
    p.opzioni.uguali.push_back({p.posto_scelto, t.id});
  }
}

void carte_minori(Pensiero& p) {
  p.num_da_prendere = 0;
  p.somma_scelta = 0;
  // An equal rank on the table forbids every sum with this card.
  if (fra_le_uguali(p)) return;
  // Gathered without a branch, as the table is (pensiero.cpp): a card is
  // written and kept only when lower.
  for (const Pensiero::CartaTavolo& t : p.tavolo) {
    const bool minore = t.valore < p.valore_giocata;
    p.carte_mossa[p.num_da_prendere + 1] = t.id;
    p.num_da_prendere += minore;
    p.somma_scelta += minore ? t.valore : 0;
  }
}

int combina(Pensiero& p) {
  p.somma_possibile = false;
  const int k = p.num_da_prendere;
  if (k > MAX_MINORI || p.somma_scelta < p.valore_giocata || k < 2) return 0;
  // The sum of subset f is the sum of f without its lowest card plus that
  // card's rank: one addition a subset, where the search runs for nearly every
  // card of every computer turn (the simulator's benchmark shows it).
  std::array<int, MAX_MINORI> rango{};
  for (int pos = 1; pos <= k; ++pos) rango[pos - 1] = valore(p.carte_mossa[pos]);
  std::array<int, 1 << MAX_MINORI> somma;  // written before it is read
  somma[0] = 0;
  int ordinale = 0;
  for (int f = 1; f < 1 << k; ++f) {
    const int piu_basso = std::countr_zero(static_cast<unsigned>(f));
    somma[f] = somma[f & (f - 1)] + rango[piu_basso];
    if (somma[f] != p.valore_giocata) continue;
    if (p.umano) {
      p.somma_possibile = true;
      return f;
    }
    OpzioneSomma o{++ordinale, 0, p.posto_scelto, {}};
    for (int pos = 1; pos <= k; ++pos)
      if (f >> (pos - 1) & 1) o.carte[o.n++] = static_cast<std::uint8_t>(p.carte_mossa[pos]);
    p.opzioni.somme.push_back(o);
  }
  return 0;
}

void cerca_prese(Pensiero& p) {
  auto prova = [&p](int posto) {
    p.posto_scelto = posto;
    p.carta_giocata = p.v.carta(posto);
    p.valore_giocata = valore(p.carta_giocata);
  };
  p.opzioni.uguali.clear();
  for (int posto : p.in_mano) {
    prova(posto);
    carta_uguale(p);
  }
  p.opzioni.somme.clear();
  for (int posto : p.in_mano) {
    prova(posto);
    carte_minori(p);
    combina(p);
  }
}

CarteMossa carte_del_sottoinsieme(const Pensiero& p, int f) {
  CarteMossa ids;
  for (int pos = 1; pos <= std::min(p.num_da_prendere, MAX_MINORI); ++pos)
    if (f >> (pos - 1) & 1) ids.aggiungi(p.carte_mossa[pos]);
  return ids;
}

RisposteUmano risposte_presa(const Griglia& tavolo, int carta) {
  Vista v;
  v.seggio = 1;
  v.tavolo = tavolo;
  Opzioni nessuna;  // the human's check lists none
  Pensiero p(v, nessuna, true);
  p.carta_giocata = carta;
  p.valore_giocata = valore(carta);
  carta_uguale(p);
  carte_minori(p);
  const int f = combina(p);
  RisposteUmano r{p.uguale_possibile, p.somma_possibile, {}};
  if (f != 0) r.prima_somma = carte_del_sottoinsieme(p, f);
  return r;
}

}  // namespace cartavolo
