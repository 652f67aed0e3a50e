// SPDX-License-Identifier: GPL-3.0-or-later
// A score sheet that keeps what the procedures write on it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "scoring/foglio_punteggio.h"

namespace cartavolo {

// Keeps what the procedures write on the sheet.
class FoglioRegistro : public FoglioPunteggio {
 public:
  // Most overrides log their name in chiamate, so tests can check the order the procedures write
  // in; settanta is not logged.
  void mostra() override { chiamate.push_back("mostra"); }
  void intestazioni(const std::string& c1, const std::string& c2) override {
    chiamate.push_back("intestazioni");
    intestazione = {c1, c2};
  }
  void aggiungi_riga(const RigaPunteggio& r) override {
    chiamate.push_back("riga");
    righe.push_back(r);
  }
  void totali(const Totale& t1, const Totale& t2) override {
    chiamate.push_back("totali");
    totale1 = t1;
    totale2 = t2;
  }
  // at() throws std::out_of_range for an immagine outside 0 to 8 rather than writing past the
  // array.
  void settanta(int immagine, int carta) override { carte_settanta.at(immagine) = carta; }
  void carte_prese(const std::vector<int>& c1, const std::vector<int>& c2, double w,
                   double h) override {
    chiamate.push_back("carte");
    prese1 = c1;
    prese2 = c2;
    larghezza = w;
    altezza = h;
  }
  void abilita_continua(bool si) override {
    chiamate.push_back("continua");
    continua = si;
  }
  void nascondi() override { chiamate.push_back("nascondi"); }
  void scarica() override { chiamate.push_back("scarica"); }

  std::vector<std::string> chiamate;
  std::array<std::string, 2> intestazione;
  std::vector<RigaPunteggio> righe;
  Totale totale1, totale2;
  // -1 marks a place that settanta never set.
  std::array<int, 9> carte_settanta{-1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::vector<int> prese1, prese2;
  // These hold the sizes passed with the last carte_prese call.
  double larghezza = 0, altezza = 0;
  bool continua = false;
};

}  // namespace cartavolo
