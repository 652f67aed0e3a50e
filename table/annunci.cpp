// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/annunci.h"

#include "model/nomi_carte.h"
#include "model/testi.h"

namespace cartavolo {

std::string elenco_carte(const CarteMossa& ids) {
  std::string t;
  for (int i = 0; i < ids.size(); ++i) {
    if (i > 0) t += i == ids.size() - 1 ? testi::E_ULTIMA : testi::VIRGOLA;
    t += nome_carta(ids[i]);
  }
  return t;
}

std::string annuncio_turno(const Nomi& nomi, int seggio) {
  if (seggio == 1) return testi::TOCCA_A_TE;
  if (seggio < 1 || seggio > 4) return {};
  return testi::TOCCA_A + nomi[seggio];
}

std::string annuncio_giocata(const Nomi& nomi, const FineGiocata& e) {
  const Mossa& m = e.mossa;
  std::string t = nomi[m.seggio] + testi::GIOCA + nome_carta(m.carta);
  if (m.presa()) t += testi::E_PRENDE + elenco_carte(m.prese);
  if (e.scopa) t += testi::SCOPA;
  return t;
}

std::string annuncio_raccolta(const Nomi& nomi, const RaccoltaFinale& e) {
  if (e.carte.empty()) return {};
  return nomi[e.seggio] + testi::PRENDE_IL_RESTO + elenco_carte(e.carte);
}

}  // namespace cartavolo
