// SPDX-License-Identifier: GPL-3.0-or-later
// The shared state: plain variables with fixed index ranges, named as the
// rules name them. Indices start at 1 (element 0 unused) except the team
// arrays, which use element 0 for team 1 (seats 1, 3) and 2 for team 2 (2, 4).
// A play in progress is not here: it is a Mossa (mossa.h), and what a player
// weighs while it decides stays with that player.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/carte.h"
#include "model/elemento.h"

namespace cartavolo {

// The table grid tavolo(c, r): 4 columns and 3 rows make the table's twelve
// places. Rows 4 and below only ever fill when a card must be laid on a table
// whose twelve places are all taken (the table grows rather than refuse it).
constexpr int COLONNE = 4;
constexpr int RIGHE = 3;
constexpr int RIGHE_MAX = 10;
constexpr int POSTI = COLONNE * RIGHE;

class Griglia {
 public:
  std::uint8_t& operator()(int c, int r) { return p_[r][c]; }
  std::uint8_t operator()(int c, int r) const { return p_[r][c]; }
  void svuota() {
    p_ = {};
    righe_ = RIGHE;
  }
  // Rows that may hold cards: the three, and any the table has grown by.
  int righe() const { return righe_; }
  void apri_riga(int r) {
    if (r > righe_) righe_ = r;
  }
  friend bool operator==(const Griglia&, const Griglia&) = default;

 private:
  std::array<std::array<std::uint8_t, COLONNE + 1>, RIGHE_MAX + 1> p_{};
  int righe_ = RIGHE;
};

// mani(slot, seat): slots 1..10, seats 1..4. A played slot holds id + 100.
class Mani {
 public:
  std::uint8_t& operator()(int slot, int seggio) { return p_[seggio][slot]; }
  std::uint8_t operator()(int slot, int seggio) const { return p_[seggio][slot]; }
  friend bool operator==(const Mani&, const Mani&) = default;

 private:
  std::array<std::array<std::uint8_t, 11>, 5> p_{};
};

// What the user's presses may act on now: the hand in "gioco1", the table's
// cards in "verifica", the deck in "mazzo" (the dealing-pair draw).
enum class Fase : std::uint8_t { nessuna, gioco1, verifica, mazzo };

// Who the two opponents are: the characters at their seats, or the search
// (Campione) in their place. The partner always plays its character.
enum class Avversari : std::uint8_t { normali, campioni };

struct Stato {
  // Held at program level: the score window reads or writes these too.
  std::array<int, NUM_CARTE + 1> carte_mescolate{};
  std::array<int, NUM_CARTE + 1> carte_prese{};
  int num_prese = 0;
  int num_denari = 0;
  bool settebello_preso = false;
  std::array<int, 3> scope_coppia{};
  // Who took what in the hand: bit id of pile[0] (team 1) or pile[2] (team 2)
  // is set once card id is in that team's pile. applica keeps it.
  std::array<std::uint64_t, 3> pile{};
  std::array<std::string, 5> nomi;
  std::array<std::string, 3> nomi_coppia;
  int punti_coppia1 = 0;
  int punti_coppia2 = 0;
  bool fine_partita = false;
  // Set by the score window's "Continua" and "Nuova Partita"; its wait ends on it.
  bool scelta_score = false;
  int punti_vittoria = 0;
  double larghezza_carta = 0;
  double altezza_carta = 0;
  double rapporto_x = 0;
  double rapporto_y = 0;
  // The window's outer size in twips when it was last loaded or resized.
  double larghezza_finestra = 0;
  double altezza_finestra = 0;

  // Members of the table window.
  Griglia tavolo;
  Mani mani;
  int carte_in_mano = 0;
  int tipo_gioco = 0;
  int tipo_partita = 0;
  double velocita = 0;
  int musica = 0;
  // The user's last music command (0, a song 1..17, 101): what the settings
  // file keeps, while musica follows what plays.
  int scelta_musica = 0;
  // Chosen between matches ("Opzioni > Avversari") and fixed while one is played.
  Avversari avversari = Avversari::normali;
  int turno = 0;
  int cartaio = 0;
  int numero_mano = 0;  // the match's hand in play, from 1
  int giocate = 0;
  int ultimo_presa = 0;
  int partner = 0;
  bool partner_confermato = false;
  // Pair labels of the statistics buttons 1..3: the human's name + " - Matteo",
  // " - Maria", " - Carlo".
  std::array<std::string, 4> abbinamenti;
  double centro_x = 0;
  double centro_y = 0;
  double x_tavolo = 0;
  double y_tavolo = 0;
  std::array<double, 3> x_mazzetto{};
  double y_mazzetto = 0;
  double fattore_laterale = 0;
  double scala_carte = 0;
  int posti_vuoti = 0;
  int somma_tavolo = 0;
  int posto_sette = 0;
  int posto_dieci = 0;

  // The user's turn as the presses and keys meet it (puo_agire below).
  Fase fase = Fase::nessuna;
  // Once the card is picked, and again once the capture is accepted, no
  // press counts until the next human turn.
  bool blocco_scelta = false;
  // What the last press chose, for the wait that expects it: the hand slot and
  // its card at the human's turn; the deck position reached and the card
  // drawn there in the dealing-pair draw. carta_giocata is 0 until a press.
  int posto_scelto = 0;
  int carta_giocata = 0;
  // Bumped at every change of a capture mark: the human's capture check waits on it.
  long segni = 0;

  // Picture elements carta(1..40): where each card was last painted, and its mark.
  std::array<Elemento, NUM_CARTE + 1> carta;

  // The primiera of the hand: pos_settanta(suit 1..4, team 1..2) is the position
  // 1..10 of the team's best card of the suit in the primiera order, 11 for none;
  // vince_settanta is 1 or 2 for the winning team, 0 for equal sums.
  std::array<std::array<int, 3>, 5> pos_settanta{};
  int vince_settanta = 0;

  // Number of plays in a hand: 36 classic, 40 without table cards.
  int giocate_per_mano() const { return 36 + tipo_gioco * tipo_gioco; }
};

// Whether a press or a key may act now on what phase `su` waits for: the deck
// whenever the draw waits for it; the hand and the table only at the human's
// turn, in their phase, before the choice is locked.
constexpr bool puo_agire(const Stato& s, Fase su) {
  if (s.fase != su || su == Fase::nessuna) return false;
  return su == Fase::mazzo || (s.turno == 1 && !s.blocco_scelta);
}

}  // namespace cartavolo
