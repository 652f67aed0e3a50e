// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded match of simulated hands with the saved match kept as the game
// keeps it: every hand scored onto the match's totals and rows, "Continua"
// told between hands. The play's generator stays the test's own, so that a
// test can copy it at any play and go on from there.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/salvataggio.h"
#include "game/simulazione.h"

namespace cartavolo::prova {

// Both variants among the seeds.
inline int variante_di(std::uint64_t seme) {
  return seme % 2 == 0 ? 0 : 2;
}

// Hands the draws on to a generator that lives elsewhere.
class CasualeRinvio : public Casuale {
 public:
  explicit CasualeRinvio(Casuale& c) : c_(c) {}
  double uniforme() override { return c_.uniforme(); }
  void riseme() override { c_.riseme(); }

 private:
  Casuale& c_;
};

class PartitaSimulata {
 public:
  // With `salva` false the saved match is only followed in memory.
  PartitaSimulata(int variante, std::uint64_t seme, const std::string& percorso, bool salva = true)
      : estrazioni(seme),
        sim_(impostazioni(variante, seme)),
        salvataggio(sim_.contesto(), salva ? percorso : "") {
    Stato& s = ctx().s;
    s.tipo_partita = 1;
    s.punti_vittoria = 11;
    s.partner = 3;
    s.nomi_coppia[1] = s.nomi[1] + "-" + s.nomi[3];
    s.nomi_coppia[2] = s.nomi[2] + "-" + s.nomi[4];
    ctx().eventi.aggiungi(salvataggio);
  }
  PartitaSimulata(const PartitaSimulata&) = delete;
  PartitaSimulata& operator=(const PartitaSimulata&) = delete;

  Contesto& ctx() { return sim_.contesto(); }

  // One hand dealt, played and scored; "Continua" unless the match is
  // decided, then "Nuova Partita".
  PuntiDellaMano gioca_mano() {
    Stato& s = ctx().s;
    const PuntiDellaMano p = sim_.mano_della_partita();
    if (!p.decisa) return p;
    ctx().eventi.emetti(FinePartita{s.nomi_coppia[1], s.punti_coppia1, s.punti_coppia2});
    s.numero_mano = s.punti_coppia1 = s.punti_coppia2 = 0;
    return p;
  }

  CasualeSeme estrazioni;

 private:
  ImpostazioniSim impostazioni(int variante, std::uint64_t seme) {
    ImpostazioniSim imp;
    imp.variante = variante;
    imp.cartaio = static_cast<int>(seme % 4) + 1;
    imp.estrazioni = std::make_unique<CasualeRinvio>(estrazioni);
    imp.casuale_mazzo = std::make_unique<CasualeSeme>(seme * 7919 + 1);
    return imp;
  }

  Simulazione sim_;

 public:
  Salvataggio salvataggio;
};

}  // namespace cartavolo::prova
