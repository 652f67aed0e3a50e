// SPDX-License-Identifier: GPL-3.0-or-later
// The match loop's stages as far as the game has them: default settings, the
// partner panel confirmed with Maria as partner, a dealer drawn at random, the
// hand played with the seats' inputs the caller set, and no score sheet (the
// match goes on hand after hand). The panel, the draws, the score sheet and
// the files replace these.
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
