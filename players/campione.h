// SPDX-License-Identifier: GPL-3.0-or-later
// The "Campione" player: it plays each of its possible moves out to the hand's
// end over many deals of the cards it has not seen, and plays the one that
// does best for its team. It decides on its seat's view alone.
#pragma once

#include <atomic>
#include <cstdint>

#include "model/mossa.h"
#include "model/vista.h"

namespace cartavolo {

struct OpzioniCampione {
  // Hands played out per decision. The decision benchmark puts 4000 at a
  // median of about 17 ms and a worst of about 70 ms on one core here, well
  // inside the pause before a computer play.
  int iterazioni = 4000;
  // The search's own random stream: the same view, seme and iterazioni give
  // the same move.
  std::uint64_t seme = 0;
};

// Decides for the seat of `vista` on the view alone (never on hidden cards).
// `fermati`, when given, may be set from another thread: the search then ends
// at once and still returns a legal move. The Scelta carries the move and the
// steps the table shows: Passo::segna for each captured table card, in the
// move's order. A sweep is always taken; a single legal move is played at once.
Scelta decidi_campione(const Vista& vista, const OpzioniCampione& opzioni,
                       const std::atomic<bool>* fermati = nullptr);

}  // namespace cartavolo
