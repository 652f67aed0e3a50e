// SPDX-License-Identifier: GPL-3.0-or-later
// The hint on the table: asked for while the human chooses a card, it frames
// the card the computer players' logic would play in the human's place and,
// for a capture, the table cards it would take (players/suggerimento.h). It
// only paints: the human still plays, and the game's state and its random
// draws are left as they were. The frame goes as soon as a card is played.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/eventi.h"
#include "platform/casuale.h"
#include "players/suggerimento.h"

namespace cartavolo {

struct Contesto;

class Suggeritore : public Ascoltatore {
 public:
  // The hint's own random source (a character that lays a card at random draws
  // from it); by default one seeded from the clock. The character is the
  // hint's own unless a test asks for another.
  explicit Suggeritore(Contesto& ctx, std::unique_ptr<Casuale> casuale = nullptr,
                       std::string_view carattere = CARATTERE_SUGGERIMENTO);

  // At the human's choice of a card: the move suggested, framed on the table
  // (asked again in the same turn, the same move). At any other moment
  // nothing is framed and there is no move.
  std::optional<Mossa> mostra();
  // The move framed now, if any.
  const std::optional<Mossa>& mossa() const { return mossa_; }
  // Paints the frame again over cards painted since (the keyboard's frame
  // repaints the hand strip as it moves).
  void ridipingi();

  // The human's card played: the frame goes. A new turn has a hint of its own.
  void su(const CartaGiocata& e) override;
  void su(const InizioTurno& e) override;

 private:

  Contesto& ctx_;
  std::unique_ptr<Casuale> casuale_;
  std::string carattere_;
  std::optional<Mossa> mossa_;
};

}  // namespace cartavolo
