// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics file stat.lvt: one line per match closed with "Nuova
// Partita", the quoted 36-character field of team 1's label and the two final
// totals separated by "£" (byte A3), then CR LF.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace cartavolo {

struct Contesto;
struct Stato;

inline constexpr char FILE_STATISTICHE[] = "stat.lvt";
inline constexpr std::size_t LUNGHEZZA_RECORD = 36;

// The record field of the match just closed, in Windows-1252: nomi_coppia(1),
// "£", punti_coppia1, "£", punti_coppia2, filled with blanks or cut to 36
// bytes. Nothing when the label cannot be written in the code page or holds
// a quote or a line break.
std::optional<std::string> registrazione_prepara_stringa(const Stato& s);

// Appends the field as one quoted item on a line of its own. False when it
// could not be written (the user is told).
bool registrazione_scrittura(Contesto& ctx, const std::string& record_stat);

// The four steps the match loop runs after "Nuova Partita": prepare, open,
// write, close. False when nothing was recorded (the user is told).
bool registrazione_partita(Contesto& ctx);

// abbinamenti(1..3) from the human's name.
void Leggi_Abbinamenti(Contesto& ctx);

// One record field read back: its label and the two totals.
struct Record {
  std::string_view etichetta;
  long long punti_coppia1 = 0;
  long long punti_coppia2 = 0;
};

// Parses a record field. It counts only when it is label, "£", digits, "£",
// digits, then blanks; anything else gives nothing.
std::optional<Record> statistiche_separa_stringa(std::string_view riga_stat);

struct Conteggio {
  long long vittorie = 0;
  long long altre = 0;  // lost, equal or unfinished
};

// The matches of the file whose label is `chiave` (Windows-1252 bytes). Every
// line is read on its own: a malformed one counts for nobody.
Conteggio conta_partite(std::istream& in, std::string_view chiave);

// Empties the statistics the program reads (the user is told of a failure).
bool cancella_statistiche(Contesto& ctx);

}  // namespace cartavolo
