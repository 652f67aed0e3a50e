// SPDX-License-Identifier: GPL-3.0-or-later
// The match loop's stages as the game runs them: the panel waited for in the
// event loop, the two draws with the human's presses on the deck, the hand
// with the seats' inputs. The settings, the score window and the statistics
// come in through hooks; each has a stand-in until it is plugged in.
#pragma once

#include <functional>

#include "game/partita.h"

namespace cartavolo {

class StadiPartita : public Stadi {
 public:
  // Set_Read. Stand-in: the default settings.
  std::function<void(Contesto&)> leggi;
  // The score window: shows it, scores the hand and returns after "Continua"
  // (fine_partita false) or "Nuova Partita" (true). Stand-in: the match goes
  // on with the next hand.
  std::function<void(Contesto&)> mostra_punteggio;
  // Unloads the score window. Stand-in: nothing.
  std::function<void(Contesto&)> chiudi_punteggio;
  // Appends the match to the statistics file. Stand-in: nothing.
  std::function<void(Contesto&)> registra;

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
