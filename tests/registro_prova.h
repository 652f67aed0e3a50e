// SPDX-License-Identifier: GPL-3.0-or-later
// Whole matches played headless the way the game's loop plays them (each
// hand numbered, scored and told), recorded into a scratch folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/simulazione.h"
#include "scoring/risultato.h"
#include "storage/scrittore_registro.h"

namespace cartavolo {

// Returns the record's path; `mani` gets the number of hands played.
inline std::string registra_partita(std::uint64_t seme, int variante, const std::string& cartella,
                                    int* mani = nullptr) {
  CasualeSeme fonte(seme);
  ImpostazioniSim imp;
  imp.variante = variante;
  auto registrato = std::make_unique<CasualeRegistrato>(fonte);
  CasualeRegistrato& estrazioni = *registrato;
  imp.estrazioni = std::move(registrato);
  imp.casuale_mazzo = std::make_unique<CasualeSeme>(seme ^ 0x5DEECE66Dull);
  Simulazione sim(std::move(imp));
  Contesto& ctx = sim.contesto();
  Stato& s = ctx.s;
  s.punti_vittoria = 11;
  ScrittoreRegistro scrittore(s, estrazioni, cartella);
  scrittore.adesso = [seme, variante] {
    return std::to_string(seme) + "_" + std::to_string(variante);
  };
  Iscrizione iscrizione(ctx.eventi, scrittore);
  for (s.numero_mano = 1;; ++s.numero_mano) {
    sim.impostazioni().cartaio = 1 + static_cast<int>((seme + s.numero_mano) % 4);
    sim.gioca_mano();
    const PuntiDellaMano p = risultato(s);
    ctx.eventi.emetti(p);
    if (p.decisa) break;
  }
  if (mani) *mani = s.numero_mano;
  return scrittore.percorso();
}

}  // namespace cartavolo
