// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/annunci.h"

#include "model/carte.h"
#include "model/nomi_carte.h"
#include "model/stato.h"
#include "model/testi.h"

namespace cartavolo {

std::string elenco_carte(const CarteMossa& ids) {
  std::string t;
  for (int i = 0; i < ids.size(); ++i) {
    // Every item but the first is preceded by a separator: E_ULTIMA before the last, VIRGOLA
    // otherwise. Three cards give "A, B e C", one card gives its bare name, and none gives an
    // empty text.
    if (i > 0) t += i == ids.size() - 1 ? testi::E_ULTIMA : testi::VIRGOLA;
    t += nome_carta(ids[i]);
  }
  return t;
}

std::string frase_inizio_mano(const Stato& s, const InizioMano& e) {
  std::string t = testi::MANO + std::to_string(e.numero) +
                  (e.primo == 1 ? testi::TOCCA_A_TE_MANO : testi::TOCCA_A + s.nomi[e.primo]);
  // A bare table adds nothing after the turn.
  if (!e.tavolo.empty()) t += testi::SUL_TAVOLO + elenco_carte(e.tavolo);
  return t;
}

std::string frase_giocata(const Stato& s, const FineGiocata& e) {
  const Mossa& m = e.mossa;
  const bool tu = m.seggio == 1;
  // Seat 1 gets the second person (GIOCHI, E_PRENDI), and the others get their name with the third
  // person.
  std::string t = (tu ? testi::GIOCHI : s.nomi[m.seggio] + testi::GIOCA) + nome_carta(m.carta);
  if (m.presa()) t += (tu ? testi::E_PRENDI : testi::E_PRENDE) + elenco_carte(m.prese);
  if (e.scopa) t += testi::SCOPA;
  return t;
}

std::string frase_raccolta(const Stato& s, const RaccoltaFinale& e) {
  // A bare collection has no words, and the callers skip the empty text.
  if (e.carte.empty()) return {};
  const std::string chi =
      e.seggio == 1 ? testi::PRENDI_IL_RESTO : s.nomi[e.seggio] + testi::PRENDE_IL_RESTO;
  return chi + elenco_carte(e.carte);
}

std::string frase_suggerimento(const Mossa& m) {
  std::string t = testi::SUGGERIMENTO_GIOCA + nome_carta(m.carta);
  if (m.presa()) t += testi::E_PRENDI + elenco_carte(m.prese);
  return t;
}

namespace {

int carte_da_giocare(const Stato& s) {
  int n = 0;
  // A slot counts while its value is at most GIOCATA, the same test ridisegno_carte uses to paint
  // a slot, so a played slot is not counted.
  for (int slot = 1; slot <= s.carte_in_mano; ++slot) n += s.mani(slot, 1) <= GIOCATA;
  return n;
}

}  // namespace

std::string Annunciatore::squadra(int n) const {
  // Team 1 is seats 1 and 3, and team 2 is seats 2 and 4, read from the names each time.
  return n == 1 ? s_.nomi[1] + testi::E_ULTIMA + s_.nomi[3]
                : s_.nomi[2] + testi::E_ULTIMA + s_.nomi[4];
}

// Of the random draw's cards only the two that make the pairs.
void Annunciatore::su(const CartaScoperta& e) {
  if (e.carta != SETTEBELLO && e.carta != RE_DENARI) return;
  di_(nome_carta(e.carta) + (e.seggio == 1 ? testi::A_TE : testi::A + s_.nomi[e.seggio]));
}

void Annunciatore::su(const AttesaMazzo& e) {
  di_(testi::PESCA_PER + squadra(e.squadra) + testi::PREMI_SPAZIO);
}

void Annunciatore::su(const CartaPescata& e) {
  di_(squadra(e.squadra) + testi::DUE_PUNTI + nome_carta(e.carta));
}

void Annunciatore::su(const SorteggioPari&) {
  di_(testi::PARI_RIPETERE);
}

void Annunciatore::su(const CartaioScelto& e) {
  const std::string cartaio =
      e.cartaio == 1 ? testi::CARTARO_TU : testi::CARTARO + s_.nomi[e.cartaio];
  di_(testi::VINCONO + squadra(e.squadra) + cartaio);
}

void Annunciatore::su(const InizioMano& e) {
  di_(frase_inizio_mano(s_, e));
}

void Annunciatore::su(const InizioTurno& e) {
  // Only the human's turn is spoken, because a computer player's play follows at once.
  if (e.seggio != 1) return;
  const int n = carte_da_giocare(s_);
  // One card takes CARTA_IN_MANO, and any other count takes CARTE_IN_MANO.
  di_(testi::TOCCA_A_TE + std::to_string(n) + (n == 1 ? testi::CARTA_IN_MANO : testi::CARTE_IN_MANO));
}

void Annunciatore::su(const PresaDaSegnare& e) {
  di_(testi::HAI_GIOCATO + nome_carta(e.carta) + testi::SEGNA_LE_CARTE);
}

// The card's checked state changes too, but a reader may say nothing of it
// on a list's item (Orca does not).
void Annunciatore::su(const SegnoUmano& e) {
  std::string t = (e.segnata ? testi::SEGNATA : testi::TOLTA) + nome_carta(e.carta);
  // Any other outcome adds nothing after the card's name.
  if (e.esito == EsitoSegni::accettati) t += testi::PRESA_ACCETTATA;
  if (e.esito == EsitoSegni::rifiutati) t += testi::PRESA_NON_VALIDA;
  di_(t);
}

void Annunciatore::su(const FineGiocata& e) {
  di_(frase_giocata(s_, e));
}

void Annunciatore::su(const RaccoltaFinale& e) {
  if (!e.carte.empty()) di_(frase_raccolta(s_, e));
}

void Annunciatore::su(const PuntiDellaMano& e) {
  // Only indexes 1 and 2, the two teams, are read, and index 0 is ignored.
  auto coppie = [this](const std::array<int, 3>& p) {
    return squadra(1) + testi::SPAZIO + std::to_string(p[1]) + testi::VIRGOLA + squadra(2) +
           testi::SPAZIO + std::to_string(p[2]);
  };
  std::string t = testi::PUNTI_DELLA_MANO + coppie(e.punti) + testi::TOTALE + coppie(e.totali);
  // The higher total names the winners; equal totals would name team 2.
  if (e.decisa) t += testi::VINCONO_LA_PARTITA + squadra(e.totali[1] > e.totali[2] ? 1 : 2);
  di_(t);
}

}  // namespace cartavolo
