// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/traccia.h"

#include <cstdio>
#include <string>

namespace cartavolo {

namespace {

// Writes n values as a JSON array, for example {3,7} gives "[3,7]"; with n equal to 0 it gives
// "[]".
std::string lista(const int* valori, int n) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) {
    if (i) s += ',';
    s += std::to_string(valori[i]);
  }
  return s + "]";
}

std::string lista(const CarteMossa& carte) {
  return lista(carte.begin(), carte.size());
}

const char* si_no(bool b) {
  return b ? "true" : "false";
}

}  // namespace

void Traccia::su(const FineGiocata& e) {
  const Mossa& m = e.mossa;
  const std::string posto =
      m.presa() ? "null" : "[" + std::to_string(m.colonna) + "," + std::to_string(m.riga) + "]";
  char riga[512];
  std::snprintf(riga, sizeof riga,
                "{\"event\":\"play\",\"n\":%d,\"seat\":%d,\"card\":%d,\"slot\":%d,\"take\":%s,"
                "\"place\":%s,\"sweep\":%s}",
                ++n_, m.seggio, m.carta, m.posto, lista(m.prese).c_str(), posto.c_str(),
                si_no(e.scopa));
  uscita_(riga);
}

void Traccia::su(const RaccoltaFinale& e) {
  resto_ = e.carte;
}

void Traccia::fine(const Stato& s, int punti1, int punti2) {
  int pos1[4], pos2[4];
  for (int seme = 1; seme <= 4; ++seme) {
    // pos_settanta is read for suits 1 to 4 and written as one four-value list per team.
    pos1[seme - 1] = s.pos_settanta[seme][1];
    pos2[seme - 1] = s.pos_settanta[seme][2];
  }
  const int scope[2] = {s.scope_coppia[0], s.scope_coppia[2]};
  const int punti[2] = {punti1, punti2};
  char riga[1024];
  std::snprintf(riga, sizeof riga,
                "{\"event\":\"end\",\"last\":%d,\"rest\":%s,\"carte_prese\":%s,\"num_prese\":%d,"
                "\"num_denari\":%d,\"settebello\":%s,\"scope\":%s,\"pos_settanta\":[%s,%s],"
                "\"vince_settanta\":%d,\"points\":%s}",
                s.ultimo_presa, lista(resto_).c_str(), lista(&s.carte_prese[1], NUM_CARTE).c_str(),
                s.num_prese, s.num_denari, si_no(s.settebello_preso), lista(scope, 2).c_str(),
                lista(pos1, 4).c_str(), lista(pos2, 4).c_str(), s.vince_settanta,
                lista(punti, 2).c_str());
  uscita_(riga);
  // The reset makes the next hand's plays start again at 1, so this hand's rest cards are not
  // carried into it.
  n_ = 0;
  resto_.svuota();
}

}  // namespace cartavolo
