// SPDX-License-Identifier: GPL-3.0-or-later
// The Campione player: a search that looks ahead on what its seat may see,
// never at hidden cards, and gives the same move for the same view, seed and
// number of iterations.
#pragma once

#include <atomic>
#include <cstdint>

#include "model/mossa.h"
#include "model/vista.h"

namespace cartavolo {

struct OpzioniCampione {
  int iterazioni = 4000;
  std::uint64_t seme = 0;    // same view + same seme + same iterazioni => same move
};
// Decides on the view alone. `fermati`, when given, may be set from another thread: the search then
// ends at once and still returns a legal move. The Scelta has the move and the steps the table shows.
Scelta decidi_campione(const Vista& vista, const OpzioniCampione& opzioni,
                       const std::atomic<bool>* fermati = nullptr);

}  // namespace cartavolo
