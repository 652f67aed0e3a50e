// SPDX-License-Identifier: GPL-3.0-or-later
// The combination table: entry n (1..255) is an 8-character string whose
// character p is the digit p when bit p - 1 of n is set and "0" otherwise, so
// the non-zero digits of entry n are the positions of a list of at most eight
// cards that make up subset n.
#pragma once

#include <string>

namespace cartavolo {

constexpr int NUM_COMBINAZIONI = 255;
constexpr int POSIZIONI_COMBINAZIONE = 8;

// Fills the table; done once at start-up, calling it again rebuilds the same.
void Trova_Combinazioni();

// Entry n, 1..255; an empty string outside that range or before the table is built.
const std::string& combinazioni(int n);

}  // namespace cartavolo
