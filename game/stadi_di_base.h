// SPDX-License-Identifier: GPL-3.0-or-later
// The simplest stages, for the tests and the benchmarks that need a table
// without a user: default settings, Maria confirmed as partner at once, a
// dealer drawn at random, the hand played with the seats' inputs the caller
// set, and no score sheet (the match goes on hand after hand). The game itself
// runs StadiPartita.
#pragma once

#include "game/partita.h"

namespace cartavolo {

class StadiDiBase : public Stadi {
 public:
  void leggi_impostazioni(Contesto& ctx) override;
  void pannello_partner(Contesto& ctx) override;
  void scelta_casuale(Contesto& ctx) override;
  void sorteggio_cartaio(Contesto& ctx) override;
  void gioca_mano(Contesto& ctx) override;
  void punteggio(Contesto& ctx) override;
  void registra_partita(Contesto& ctx) override;
  void scarica_punteggio(Contesto& ctx) override;
};

}  // namespace cartavolo
