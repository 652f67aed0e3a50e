// SPDX-License-Identifier: GPL-3.0-or-later
// What happens in the game, told as values to whoever listens: the table's
// painter, the card sound, the screen reader's announcements, the score
// window, the simulator's trace. The game procedures emit them and never call
// a listener themselves; a listener that is absent (the simulator has none of
// the screen's) changes nothing in the game.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/mossa.h"

namespace cartavolo {

// The deal: a card to a seat's slot, or to the table's place (colonna, 2).
struct CartaData {
  int seggio = 0;
  int posto = 0;
  int carta = 0;
};
struct CartaInTavola {
  int colonna = 0;
  int carta = 0;
};
// The random partner draw turns a card up for a seat.
struct CartaScoperta {
  int seggio = 0;
  int carta = 0;
};
// The dealing-pair draw waits for the human's press on the deck, for team
// `squadra`'s card.
struct AttesaMazzo {
  int squadra = 0;
};
// The dealing-pair draw: the human's press on the deck drew a team's card.
struct CartaPescata {
  int squadra = 0;
  int carta = 0;
};
// The two cards drawn are of one rank: the draw goes again.
struct SorteggioPari {};
// The dealing-pair draw is over: team `squadra` drew higher and `cartaio` deals.
struct CartaioScelto {
  int squadra = 0;
  int cartaio = 0;
};

// The hand's cards are dealt and sorted: hand `numero` of the match begins
// with seat `primo`, the cards `tavolo` face up on the table.
struct InizioMano {
  int numero = 0;
  int cartaio = 0;
  int primo = 0;
  CarteMossa tavolo;
};

// A seat's turn begins.
struct InizioTurno {
  int seggio = 0;
};
// A step of a computer player's decision: a table card marked for its capture.
struct CartaSegnata {
  int seggio = 0;
  int carta = 0;
};
// The human's card can take: the game waits for the table cards to be marked.
struct PresaDaSegnare {
  int carta = 0;
};
// What the human's marks make: not yet a capture, the capture (taken at
// once), or a set that must lose a mark to become one (more than a single
// card of the played rank, or ranks adding up past it).
enum class EsitoSegni { incompleti, accettati, rifiutati };
// The human marked or unmarked a table card for the capture owed.
struct SegnoUmano {
  int carta = 0;
  bool segnata = false;
  EsitoSegni esito = EsitoSegni::incompleti;
};
// The card leaves the hand and shows beside the table grid.
struct CartaGiocata {
  int seggio = 0;
  int posto = 0;
  int carta = 0;
};
// The played card takes table cards, in move-list order, for its team's pile.
struct CartePrese {
  int seggio = 0;
  int carta = 0;
  CarteMossa prese;
};
// The played card is laid on place (colonna, riga); past the twelve places
// the table has grown by a row.
struct CartaPosata {
  int seggio = 0;
  int carta = 0;
  int colonna = 0;
  int riga = 0;
  bool oltre_griglia = false;
};
// A sweep: the team's numero-th of the hand, made with carta.
struct Scopa {
  int seggio = 0;
  int carta = 0;
  int numero = 0;
};
// The play is over: the move as it was carried out.
struct FineGiocata {
  Mossa mossa;
  bool oltre_griglia = false;
  bool scopa = false;
};
// After the last play the cards left on the table go to the last capturer
// (none when the table is empty).
struct RaccoltaFinale {
  int seggio = 0;
  CarteMossa carte;
};

// The hand scored. Arrays by team, 1 and 2.
struct PuntiDellaMano {
  std::array<std::string, 3> nomi_coppia;
  std::array<int, 3> carte{};
  std::array<int, 3> denari{};
  std::array<bool, 3> settanta{};
  std::array<bool, 3> settebello{};
  std::array<int, 3> scope{};
  // The best primiera card's position in each suit (Stato::pos_settanta).
  std::array<std::array<int, 3>, 5> pos_settanta{};
  std::array<int, 3> punti{};   // what the hand adds
  std::array<int, 3> totali{};  // the match's totals with it
  bool decisa = false;          // a team has won the match
};
// "Continua" on the score window: the match goes on after hand `numero`.
struct ProssimaMano {
  int numero = 0;
};
// The match closed with "Nuova Partita", before it is recorded.
struct FinePartita {
  std::string coppia1;
  int punti_coppia1 = 0;
  int punti_coppia2 = 0;
};

class Ascoltatore {
 public:
  virtual ~Ascoltatore() = default;
  virtual void su(const CartaData&) {}
  virtual void su(const CartaInTavola&) {}
  virtual void su(const CartaScoperta&) {}
  virtual void su(const AttesaMazzo&) {}
  virtual void su(const CartaPescata&) {}
  virtual void su(const SorteggioPari&) {}
  virtual void su(const CartaioScelto&) {}
  virtual void su(const InizioMano&) {}
  virtual void su(const InizioTurno&) {}
  virtual void su(const CartaSegnata&) {}
  virtual void su(const PresaDaSegnare&) {}
  virtual void su(const SegnoUmano&) {}
  virtual void su(const CartaGiocata&) {}
  virtual void su(const CartePrese&) {}
  virtual void su(const CartaPosata&) {}
  virtual void su(const Scopa&) {}
  virtual void su(const FineGiocata&) {}
  virtual void su(const RaccoltaFinale&) {}
  virtual void su(const PuntiDellaMano&) {}
  virtual void su(const ProssimaMano&) {}
  virtual void su(const FinePartita&) {}
};

// The listeners, told in the order they were added. A listener may pause
// (the painter does, to animate) and events are served meanwhile: one that
// leaves while an event is being told is skipped from then on.
class Eventi {
 public:
  void aggiungi(Ascoltatore& a) { ascoltatori_.push_back(&a); }
  void togli(Ascoltatore& a) {
    for (Ascoltatore*& p : ascoltatori_)
      if (p == &a) p = nullptr;
    tolti_ = true;
    if (in_corso_ == 0) compatta();
  }

  template <typename E>
  void emetti(const E& e) {
    // By index: a listener added meanwhile is told too, a removed one is not.
    InCorso in_corso(*this);
    for (std::size_t i = 0; i < ascoltatori_.size(); ++i)
      if (Ascoltatore* a = ascoltatori_[i]) a->su(e);
  }

 private:
  // An event told from inside another's listener leaves the list alone; a
  // listener's pause may end the program, and the count is kept all the same.
  class InCorso {
   public:
    explicit InCorso(Eventi& eventi) : eventi_(eventi) { ++eventi_.in_corso_; }
    ~InCorso() {
      if (--eventi_.in_corso_ == 0 && eventi_.tolti_) eventi_.compatta();
    }

   private:
    Eventi& eventi_;
  };

  void compatta() {
    std::erase(ascoltatori_, nullptr);
    tolti_ = false;
  }

  std::vector<Ascoltatore*> ascoltatori_;
  int in_corso_ = 0;
  bool tolti_ = false;
};

// Keeps a listener among the listeners for as long as it lives.
class Iscrizione {
 public:
  Iscrizione(Eventi& eventi, Ascoltatore& a) : eventi_(eventi), a_(a) { eventi.aggiungi(a); }
  ~Iscrizione() { eventi_.togli(a_); }
  Iscrizione(const Iscrizione&) = delete;
  Iscrizione& operator=(const Iscrizione&) = delete;

 private:
  Eventi& eventi_;
  Ascoltatore& a_;
};

}  // namespace cartavolo
