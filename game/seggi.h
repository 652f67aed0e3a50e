// SPDX-License-Identifier: GPL-3.0-or-later
// Who sits at the table: seat 1 as given (the human's presses and keys, or a
// script), and the three computer players at seats 2, 3 and 4, which draw
// their random cards from the play's generator. The two opponents (seats 2
// and 4) play their characters or, when the state's `avversari` says
// "campioni", the search; the partner (seat 3) always plays its character.
#pragma once

#include "game/seggio_campione.h"
#include "players/turno_computer.h"

namespace cartavolo {

struct Contesto;

// An opponent's seat: its character or the search, as `avversari` stands at
// each play (it changes only between matches).
class SeggioAvversario : public Giocatore {
 public:
  SeggioAvversario(Contesto& ctx, SeggioCampione::Ricerca ricerca);
  bool pensa_nella_pausa() const override;
  void prepara(const Vista& vista) override;
  Scelta gioca(const Vista& vista) override;

 private:
  bool campioni() const { return s_.avversari == Avversari::campioni; }

  const Stato& s_;
  GiocatoreComputer carattere_;
  SeggioCampione campione_;
};

class Seggi {
 public:
  // `ricerca`: the opponents' search when they are Campioni.
  Seggi(Contesto& ctx, Giocatore& seggio1,
        SeggioCampione::Ricerca ricerca = decidi_campione);

 private:
  SeggioAvversario seggio2_;
  GiocatoreComputer seggio3_;
  SeggioAvversario seggio4_;
};

}  // namespace cartavolo
