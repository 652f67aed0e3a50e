// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing among the capture options of a computer turn and preparing the
// move: the move list with each captured card's position, and the red frame
// and "SEL" tag the move routine recognises captured cards by.
#pragma once

namespace cartavolo {

struct Contesto;
struct Stato;

// Stable sort of the sum options by the primiera preference of the hand card
// each would play (7, 6, ace, 5, 4, 3, 2, knave, horse, king).
void ord_settanta_somme(Stato& s);
// The equal options stay in the order found: by hand slot, then by table place.
void ord_settanta_uguale(Stato& s);

// The capture of the first equal option of slot posto_scelto.
void scelta_uguale(Contesto& ctx);
// The capture of sum option 1; posto_scelto becomes its slot.
void scelta_somme(Contesto& ctx);

// Whether posto_scelto has an equal option, or a sum option.
bool fra_le_uguali(const Stato& s);
bool fra_le_somme(const Stato& s);

}  // namespace cartavolo
