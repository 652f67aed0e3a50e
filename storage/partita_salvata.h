// SPDX-License-Identifier: GPL-3.0-or-later
// The match in progress as it is kept on disk, so that a match cut short
// (the window closed, the program killed, the power gone) goes on at the next
// start. It is taken after every completed play and again between hands; the
// text format is described in docs/ripresa.md.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/stato.h"

namespace cartavolo {

// The format's version: a file of a higher one is never read.
constexpr int VERSIONE_PARTITA = 1;

// When the match was taken: after a play of the hand in progress, or after
// "Continua", with the next hand still to deal.
enum class Momento { giocata, tra_mani };

// A finished hand's row of the score window, by team (1 and 2): cards,
// coins, primiera (0/1), settebello (0/1), sweeps.
struct RigaSalvata {
  std::array<std::array<int, 5>, 3> coppia{};
  friend bool operator==(const RigaSalvata&, const RigaSalvata&) = default;
};

struct PartitaSalvata {
  Momento momento = Momento::giocata;
  // The match.
  int tipo_gioco = 0;
  int tipo_partita = 1;
  double velocita = 20;
  int partner = 0;
  std::array<std::string, 5> nomi;
  std::array<std::string, 3> nomi_coppia;
  // The file name of the match's record in its folder; empty when it has none.
  std::string registro;
  int numero_mano = 0;
  int punti_coppia1 = 0;
  int punti_coppia2 = 0;
  std::vector<RigaSalvata> righe;
  // The hand in play (momento giocata only).
  int cartaio = 0;
  int turno = 0;
  int giocate = 0;
  int ultimo_presa = 0;
  std::array<int, 3> scope_coppia{};  // elements 0 and 2, as in Stato
  std::vector<int> prese_coppia1;     // team 1's pile in capture order
  // The cards that made each team's sweeps (elements 1 and 2), in order.
  std::array<std::vector<int>, 3> carte_scopa;
  Griglia tavolo;
  Mani mani;

  friend bool operator==(const PartitaSalvata&, const PartitaSalvata&) = default;
};

// The state's part of the match; the rows and the sweep cards, which the
// state does not hold, are left for the caller.
PartitaSalvata fotografa(const Stato& s, Momento momento);

// Puts the match back into the state; what follows from it (the hand size,
// the table's counts, the winning score) is worked out again.
void rimetti(const PartitaSalvata& p, Stato& s);

std::string scrivi_partita(const PartitaSalvata& p);

enum class EsitoLettura { letta, guasta, piu_nuova };

// Reads the text whole or not at all: a file of a later version, one whose
// check line does not match, or one whose values do not make a match (a card
// twice or missing, a count out of range) leaves `p` untouched and says why
// in `motivo`.
EsitoLettura leggi_partita(std::string_view testo, PartitaSalvata& p, std::string& motivo);

}  // namespace cartavolo
