// SPDX-License-Identifier: GPL-3.0-or-later
// The card sound, played from its start for every card dealt, turned up in
// the partner draw, drawn from the deck or played: the one place that knows
// which events sound.
#pragma once

#include "model/eventi.h"
#include "platform/suoni.h"

namespace cartavolo {

class SuonoCarta : public Ascoltatore {
 public:
  explicit SuonoCarta(Suoni& suoni) : suoni_(suoni) {}
  void su(const CartaData&) override { suoni_.suona_carta(); }
  void su(const CartaInTavola&) override { suoni_.suona_carta(); }
  void su(const CartaScoperta&) override { suoni_.suona_carta(); }
  void su(const CartaPescata&) override { suoni_.suona_carta(); }
  void su(const CartaGiocata&) override { suoni_.suona_carta(); }

 private:
  Suoni& suoni_;
};

}  // namespace cartavolo
