// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/annunci.h"

#include "model/nomi_carte.h"
#include "model/testi.h"

namespace cartavolo {

std::string elenco_carte(const int* ids, int n) {
  std::string t;
  for (int i = 0; i < n; ++i) {
    if (i > 0) t += i == n - 1 ? testi::E_ULTIMA : testi::VIRGOLA;
    t += nome_carta(ids[i]);
  }
  return t;
}

std::string annuncio_turno(const Stato& s) {
  if (s.turno == 1) return testi::TOCCA_A_TE;
  if (s.turno < 1 || s.turno > 4) return {};
  return testi::TOCCA_A + s.nomi[s.turno];
}

std::string annuncio_giocata(const Stato& s, const EsitoMossa& esito) {
  std::string t = s.nomi[esito.seggio] + testi::GIOCA + nome_carta(esito.carta);
  if (esito.num_prese > 0) t += testi::E_PRENDE + elenco_carte(&esito.prese[1], esito.num_prese);
  if (esito.scopa) t += testi::SCOPA;
  return t;
}

std::string annuncio_raccolta(const Stato& s, const EsitoMossa& esito) {
  if (esito.num_prese == 0) return {};
  return s.nomi[esito.seggio] + testi::PRENDE_IL_RESTO +
         elenco_carte(&esito.prese[1], esito.num_prese);
}

}  // namespace cartavolo
