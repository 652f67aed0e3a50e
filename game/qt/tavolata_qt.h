// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays and who listens, as the game seats and wires them: the human's
// presses and keys at seat 1 and the three computer players; then, in the
// order they hear what happens, the card sound and the table's painter, the
// score sheet, the keyboard's frame with the screen reader's words, the
// hand's log and the hint. The game and the tests that run the whole program
// take their places the same way.
#pragma once

#include "game/seggi.h"
#include "model/eventi.h"
#include "scoring/risultato.h"
#include "table/ascoltatori_tavolo.h"
#include "table/qt/cronologia_qt.h"
#include "table/qt/suggerimento_qt.h"
#include "table/qt/tastiera_qt.h"
#include "table/turno_umano.h"

namespace cartavolo {

struct Contesto;
class FinestraTavolo;
class FinestraPunteggio;

class Tavolata {
 public:
  Tavolata(Contesto& ctx, FinestraTavolo& finestra, FinestraPunteggio& punteggio);

  TastieraTavolo& tastiera() { return tastiera_; }
  PannelloCronologia& cronologia() { return cronologia_; }
  SuggerimentoTavolo& suggerimento() { return suggerimento_; }

 private:
  GiocatoreUmano umano_;
  Seggi seggi_;
  AscoltatoriTavolo ascoltatori_;
  FoglioInAscolto foglio_;
  Iscrizione iscrizione_foglio_;
  TastieraTavolo tastiera_;
  // Listening after the painter and the keys: a line joins the log once its
  // play shows, and the hint's frame goes after the hand strip is painted.
  PannelloCronologia cronologia_;
  SuggerimentoTavolo suggerimento_;
};

}  // namespace cartavolo
