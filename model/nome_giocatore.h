// SPDX-License-Identifier: GPL-3.0-or-later
// The human's name: which characters the name box takes, and which names the
// panel accepts. The name goes into the settings file as a line of its own and
// into the statistics records between quotes and "£" separators, both in
// Windows-1252: whatever would not read back intact is kept out of the box.
#pragma once

#include <cstddef>
#include <string_view>

namespace cartavolo {

// Whether c may stand in the name, as its first character when primo.
// Refused: control characters and line breaks, the comma and the double
// quote, "£", a blank at the start, anything Windows-1252 cannot encode.
bool carattere_ammesso(char32_t c, bool primo);

// Whether every character of the UTF-8 text is admitted where it stands
// (false too for a text that is not valid UTF-8).
bool testo_ammesso(std::string_view testo);

// Characters, not bytes, of a UTF-8 text.
std::size_t caratteri(std::string_view testo);

enum class EsitoNome {
  accettato,
  lunghezza,  // fewer than 4 or more than 6 characters
  carattere,  // a character the box would not have taken
  computer,   // holds "Matteo", "Maria" or "Carlo" (case-sensitive)
};

EsitoNome valuta_nome(std::string_view testo);

inline bool nome_accettabile(std::string_view testo) {
  return valuta_nome(testo) == EsitoNome::accettato;
}

}  // namespace cartavolo
