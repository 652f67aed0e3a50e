// SPDX-License-Identifier: GPL-3.0-or-later
// The saved match's file, where the settings are kept (beside the program, or
// in the user's data folder when the program's folder cannot be written):
// written whole after every play, read once at start-up. A file that cannot
// be read as a match is never half-used: it is moved aside, said so in one
// line, and the game starts as if there were none.
#pragma once

#include <optional>
#include <string>

#include "storage/partita_salvata.h"

namespace cartavolo {

struct Piattaforma;

inline constexpr char FILE_PARTITA[] = "partita_interrotta.txt";
// What a damaged file or one of a later version is renamed to, beside it.
inline constexpr char SUFFISSO_GUASTO[] = ".guasto";

// Where the file goes; empty when nowhere can be written.
std::string percorso_partita(const Piattaforma& p);

// Replaces the file with `partita` (folder created as needed); false with a
// line in the log when it could not be written.
bool salva_partita(const std::string& percorso, const PartitaSalvata& partita);

// The match in the file; nothing when there is no file, or when it was
// damaged or newer and has been moved aside.
std::optional<PartitaSalvata> carica_partita(const std::string& percorso);

void cancella_partita(const std::string& percorso);

}  // namespace cartavolo
