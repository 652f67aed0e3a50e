// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/suggerimento.h"

#include "players/turno_computer.h"

namespace cartavolo {

Mossa suggerimento(const Vista& vista, Casuale& casuale, std::string_view carattere) {
  Vista come = vista;
  // gioco2 picks the character by the view's name, so only this copy carries carattere.
  come.nome = std::string(carattere);
  Opzioni opzioni;
  // Throws std::logic_error when no card is left to play; the returned marks and pauses are
  // dropped.
  return gioco2(come, casuale, opzioni).mossa;
}

}  // namespace cartavolo
