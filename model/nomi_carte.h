// SPDX-License-Identifier: GPL-3.0-or-later
// The Italian name of every card, as a screen reader says it: "Sette di
// Denari", "Re di Spade". The words are in model/testi.h with the other texts.
#pragma once

#include <string>

namespace cartavolo {

// The name of card id 1..40; an empty string for anything else (a played
// slot's id + 100, an empty place).
std::string nome_carta(int id);

}  // namespace cartavolo
