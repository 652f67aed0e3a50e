// SPDX-License-Identifier: GPL-3.0-or-later
// The table told in words, for a screen reader: the two draws, each hand's
// start, the human's turn with the hand's size, a capture owed, each mark and
// what the marks make of it, every play with what it takes, a sweep, the cards the
// last capturer collects, and the hand's points. The human is spoken to
// ("Giochi ..."), the others spoken of ("Matteo gioca ..."). A computer
// player's turn has no words of its own: its play follows at once.
#pragma once

#include <functional>
#include <string>

#include "model/eventi.h"

namespace cartavolo {

struct Stato;

// "Asso di Coppe, Due di Spade e Tre di Bastoni".
std::string elenco_carte(const CarteMossa& ids);

// The words of a hand's start, of a play and of the last capturer's
// collection, which the hand's log (cronologia.h) keeps as they are heard.
// A collection from a bare table has none: an empty text.
std::string frase_inizio_mano(const Stato& s, const InizioMano& e);
std::string frase_giocata(const Stato& s, const FineGiocata& e);
std::string frase_raccolta(const Stato& s, const RaccoltaFinale& e);
// The hint's words: "Suggerimento: gioca Sette di Denari e prendi Tre di Coppe".
std::string frase_suggerimento(const Mossa& m);

class Annunciatore : public Ascoltatore {
 public:
  // Each announcement goes to `di`, whole, in the order the game tells it.
  Annunciatore(const Stato& s, std::function<void(const std::string&)> di)
      : s_(s), di_(std::move(di)) {}

  void su(const CartaScoperta& e) override;
  void su(const AttesaMazzo& e) override;
  void su(const CartaPescata& e) override;
  void su(const SorteggioPari& e) override;
  void su(const CartaioScelto& e) override;
  void su(const InizioMano& e) override;
  void su(const InizioTurno& e) override;
  void su(const PresaDaSegnare& e) override;
  void su(const SegnoUmano& e) override;
  void su(const FineGiocata& e) override;
  void su(const RaccoltaFinale& e) override;
  void su(const PuntiDellaMano& e) override;

 private:
  // "Ugo e Maria", by the seats as they sit now.
  std::string squadra(int n) const;
  const Stato& s_;
  std::function<void(const std::string&)> di_;
};

}  // namespace cartavolo
