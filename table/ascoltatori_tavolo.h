// SPDX-License-Identifier: GPL-3.0-or-later
// The table's own listeners, heard in this order for as long as they live:
// the card sound, then the painter, so that a card sounds as it shows.
#pragma once

#include "model/eventi.h"
#include "table/pittore_tavolo.h"
#include "table/suono_carta.h"

namespace cartavolo {

struct Contesto;

class AscoltatoriTavolo {
 public:
  explicit AscoltatoriTavolo(Contesto& ctx);

 private:
  SuonoCarta suono_;
  PittoreTavolo pittore_;
  Iscrizione iscrizione_suono_;
  Iscrizione iscrizione_pittore_;
};

}  // namespace cartavolo
