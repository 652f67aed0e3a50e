// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/registro_simulato.h"

#include <memory>

#include "game/simulazione.h"
#include "storage/scrittore_registro.h"

namespace cartavolo {

RegistroSimulato registra_partita_simulata(std::uint64_t seme, int variante,
                                           const std::string& cartella, int iterazioni_campioni) {
  // The play's draws come from `seme` through a CasualeRegistrato, which keeps each number drawn
  // so that the writer can store them with the record.
  CasualeSeme fonte(seme);
  ImpostazioniSim imp;
  imp.variante = variante;
  imp.avversari_campioni = iterazioni_campioni > 0;
  // The playout count is set only when it is positive; with 0 the opponents play their characters
  // and the default stays.
  if (imp.avversari_campioni) imp.iterazioni = iterazioni_campioni;
  auto registrato = std::make_unique<CasualeRegistrato>(fonte);
  // The reference is taken before the pointer moves into `imp`, so the writer can still reach the
  // recorder once the simulation owns it.
  CasualeRegistrato& estrazioni = *registrato;
  imp.estrazioni = std::move(registrato);
  // The shuffles get a generator of their own, seeded from `seme` changed by a fixed XOR, so that
  // its stream differs from the play's draws of the same seed.
  imp.casuale_mazzo = std::make_unique<CasualeSeme>(seme ^ 0x5DEECE66Dull);
  Simulazione sim(std::move(imp));
  Contesto& ctx = sim.contesto();
  Stato& s = ctx.s;
  s.punti_vittoria = 11;
  ScrittoreRegistro scrittore(s, estrazioni, cartella);
  scrittore.iterazioni_campioni = iterazioni_campioni;
  // For example, seme 42 and variante 1 give "42_1", so the same seed and variant always give the
  // same text.
  scrittore.adesso = [seme, variante] {
    return std::to_string(seme) + "_" + std::to_string(variante);
  };
  Iscrizione iscrizione(ctx.eventi, scrittore);
  for (bool decisa = false; !decisa;) {
    // numero_mano is still the previous hand's here, because mano_della_partita raises it. With
    // seme 5 and numero_mano 0 this gives (5+0+1)%4 = 2, so the dealer is seat 3; the next hand
    // gives seat 4, then seat 1.
    sim.impostazioni().cartaio = 1 + static_cast<int>((seme + s.numero_mano + 1) % 4);
    decisa = sim.mano_della_partita().decisa;
  }
  return {scrittore.percorso(), s.numero_mano};
}

}  // namespace cartavolo
