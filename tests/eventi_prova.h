// SPDX-License-Identifier: GPL-3.0-or-later
// A listener for tests: every event told, one line each in the order heard,
// and the last play and collection as they came.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/eventi.h"

namespace cartavolo::prova {

// Tests read righe in the order heard. Only FineGiocata and RaccoltaFinale are also kept whole, so
// their fields can be checked beyond what the line shows.
class RegistroEventi : public Ascoltatore {
 public:
  void su(const CartaData& e) override { riga("data", e.seggio, e.posto, e.carta); }
  void su(const CartaInTavola& e) override { riga("in tavola", e.colonna, e.carta); }
  void su(const CartaScoperta& e) override { riga("scoperta", e.seggio, e.carta); }
  void su(const CartaPescata& e) override { riga("pescata", e.squadra, e.carta); }
  void su(const InizioTurno& e) override { riga("turno", e.seggio); }
  void su(const CartaSegnata& e) override { riga("segnata", e.seggio, e.carta); }
  void su(const CartaGiocata& e) override { riga("giocata", e.seggio, e.posto, e.carta); }
  void su(const CartePrese& e) override { riga("prese", e.seggio, e.carta, elenco(e.prese)); }
  void su(const CartaPosata& e) override {
    riga("posata", e.seggio, e.carta, e.colonna, e.riga, e.oltre_griglia);
  }
  void su(const Scopa& e) override { riga("scopa", e.seggio, e.carta, e.numero); }
  void su(const FineGiocata& e) override {
    // Each play overwrites the one before, so after a hand only the last play is left.
    ultima = e;
    riga("fine", e.mossa.seggio, e.scopa);
  }
  void su(const RaccoltaFinale& e) override {
    raccolta = e;
    riga("raccolta", e.seggio, elenco(e.carte));
  }
  // Only entries 1 and 2 of punti are printed.
  void su(const PuntiDellaMano& e) override { riga("punti", e.punti[1], e.punti[2]); }
  void su(const FinePartita& e) override {
    riga("fine partita", e.punti_coppia1, e.punti_coppia2);
  }

  std::vector<std::string> righe;
  std::optional<FineGiocata> ultima;
  std::optional<RaccoltaFinale> raccolta;

 private:
  // Commas go only after the first id: {3, 7} gives "[3,7]", and an empty list gives "[]".
  static std::string elenco(const CarteMossa& carte) {
    std::string t = "[";
    for (int id : carte) t += (t.size() > 1 ? "," : "") + std::to_string(id);
    return t + "]";
  }
  static std::string testo(const std::string& v) { return v; }
  static std::string testo(int v) { return std::to_string(v); }
  template <typename... V>
  void riga(const char* nome, const V&... valori) {
    std::string t = nome;
    ((t += " " + testo(valori)), ...);
    righe.push_back(t);
  }
};

}  // namespace cartavolo::prova
