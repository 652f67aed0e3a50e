// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/applica.h"

#include <algorithm>
#include <array>

namespace cartavolo {

namespace {

// Flags each taken id in a table indexed by id (entry 0 stays false), then zeroes every grid place
// holding a flagged id, so empty places holding 0 are left alone.
void togli_dal_tavolo(Stato& s, const CarteMossa& prese) {
  std::array<bool, NUM_CARTE + 1> presa{};
  for (int id : prese) presa[id] = true;
  for (int r = 1; r <= s.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c)
      if (presa[s.tavolo(c, r)]) s.tavolo(c, r) = 0;
}

// Only the human's team is booked card by card; the other team's cards are
// whatever team 1 did not take (completa_prese, at the hand's end).
void prenota_prese(Stato& s, int seggio, int carta, const CarteMossa& prese) {
  if (coppia(seggio) != 1) return;
  // The end-of-hand collection passes carta 0 and books only table cards; the pre-increment keeps
  // carte_prese 1-based.
  if (carta != 0) s.carte_prese[++s.num_prese] = carta;
  for (int id : prese) s.carte_prese[++s.num_prese] = id;
}

std::uint64_t bit(int id) {
  return std::uint64_t{1} << id;
}

// Both teams' piles, as bits; the end-of-hand collection with no capturer
// (m.seggio 0) goes to team 2, as completa_prese has it.
void in_pila(Stato& s, int seggio, int carta, const CarteMossa& prese) {
  // Seat 0 (no capturer) is even, so elemento_coppia sends its cards to element 2, team 2's pile.
  std::uint64_t b = carta != 0 ? bit(carta) : 0;
  for (int id : prese) b |= bit(id);
  s.pile[static_cast<std::size_t>(elemento_coppia(seggio))] |= b;
}

// With an empty table the state is untouched, but RaccoltaFinale is still emitted.
void raccolta_finale(Stato& s, const Mossa& m, Eventi& eventi) {
  if (!m.prese.empty()) {
    s.ultimo_presa = m.seggio;
    prenota_prese(s, m.seggio, 0, m.prese);
    in_pila(s, m.seggio, 0, m.prese);
    togli_dal_tavolo(s, m.prese);
    riconta_tavolo(s);
  }
  eventi.emetti(RaccoltaFinale{m.seggio, m.prese});
}

}  // namespace

CarteMossa carte_in_tavola(const Stato& s) {
  CarteMossa carte;
  for (int r = 1; r <= s.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c)
      if (s.tavolo(c, r) != 0) carte.aggiungi(s.tavolo(c, r));
  return carte;
}

void riconta_pile(Stato& s) {
  std::uint64_t in_gioco = 0, pila1 = 0;
  for (int seggio = 1; seggio <= 4; ++seggio)
    for (int i = 1; i <= s.carte_in_mano; ++i)
      if (s.mani(i, seggio) <= GIOCATA) in_gioco |= bit(s.mani(i, seggio));
  for (int id : carte_in_tavola(s)) in_gioco |= bit(id);
  for (int i = 1; i <= s.num_prese; ++i) pila1 |= bit(s.carte_prese[i]);
  // Bits 1..40 set and bit 0 cleared: for three cards the same formula gives (1 << 4) - 2 =
  // 0b1110.
  constexpr std::uint64_t TUTTE = (std::uint64_t{1} << (NUM_CARTE + 1)) - 2;
  // Element 1 is unused; team 2's pile is every card neither in play nor booked by team 1.
  s.pile = {pila1, 0, TUTTE & ~in_gioco & ~pila1};
}

void riconta_tavolo(Stato& s) {
  int carte = 0, somma = 0;
  for (int r = 1; r <= s.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c) {
      // Counted without a branch on which places are taken: the recount
      // follows every play.
      const int id = s.tavolo(c, r);
      const bool carta = id != 0;
      carte += carta;
      // An empty place adds 0 * valore(0), so its rank of 10 never counts.
      somma += carta * valore(id);
    }
  s.somma_tavolo = somma;
  // Rows past the three can hold more cards than POSTI, hence the floor at 0.
  s.posti_vuoti = std::max(0, POSTI - carte);
}

void gioca_carta(Stato& s, int seggio, int posto, Eventi& eventi) {
  // The modulo strips an earlier mark, so a slot already played stays id + 100, not id + 200.
  const int carta = s.mani(posto, seggio) % GIOCATA;
  s.mani(posto, seggio) = static_cast<std::uint8_t>(carta + GIOCATA);
  eventi.emetti(CartaGiocata{seggio, posto, carta});
}

void applica(Stato& s, const Mossa& m, Eventi& eventi) {
  if (m.posto == 0) {
    raccolta_finale(s, m, eventi);
    return;
  }
  s.mani(m.posto, m.seggio) = static_cast<std::uint8_t>(m.carta + GIOCATA);
  ++s.giocate;
  // Taken before the lay, which opens the row and would hide that it lay past the grid.
  const bool oltre_griglia = !m.presa() && m.riga > RIGHE;
  if (m.presa()) {
    s.ultimo_presa = m.seggio;
    prenota_prese(s, m.seggio, m.carta, m.prese);
    in_pila(s, m.seggio, m.carta, m.prese);
    togli_dal_tavolo(s, m.prese);
  } else {
    s.tavolo.apri_riga(m.riga);
    s.tavolo(m.colonna, m.riga) = static_cast<std::uint8_t>(m.carta);
  }
  riconta_tavolo(s);
  // giocate already counts this play, so on the hand's last play it equals giocate_per_mano and no
  // sweep is scored.
  const bool scopa = s.posti_vuoti == POSTI && s.giocate != s.giocate_per_mano();
  // The pre-increment gives this sweep's number, e.g. 1 for the team's first.
  const int numero = scopa ? ++s.scope_coppia[elemento_coppia(m.seggio)] : 0;

  if (m.presa())
    eventi.emetti(CartePrese{m.seggio, m.carta, m.prese});
  else
    eventi.emetti(CartaPosata{m.seggio, m.carta, m.colonna, m.riga, oltre_griglia});
  if (scopa) eventi.emetti(Scopa{m.seggio, m.carta, numero});
  eventi.emetti(FineGiocata{m, oltre_griglia, scopa});
}

}  // namespace cartavolo
