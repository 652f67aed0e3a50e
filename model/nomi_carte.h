// SPDX-License-Identifier: GPL-3.0-or-later
// The Italian name of every card, as a screen reader says it: "Sette di
// Denari", "Re di Spade". One table, next to the card model it names.
#pragma once

#include <string>

namespace cartavolo {

// Rank 1..10 and suit 1..4 as the card model counts them.
inline constexpr const char* NOMI_VALORI[] = {
    "", "Asso", "Due", "Tre", "Quattro", "Cinque", "Sei", "Sette", "Fante", "Cavallo", "Re"};
inline constexpr const char* NOMI_SEMI[] = {"", "Denari", "Coppe", "Bastoni", "Spade"};

// The name of card id 1..40; an empty string for anything else (a played
// slot's id + 100, an empty place).
std::string nome_carta(int id);

}  // namespace cartavolo
