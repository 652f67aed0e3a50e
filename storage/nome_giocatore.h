// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the name box, shared by the panel and the settings reader: a
// name the box would refuse never comes back from the file either.
#pragma once

#include <string>

namespace cartavolo {

enum class EsitoNome {
  accettato,
  caratteri,      // holds a character the files cannot carry
  lunghezza,      // fewer than 4 or more than 6 characters
  nome_computer,  // contains "Matteo", "Maria" or "Carlo"
};

// Whether the box may hold this text at all (typing is refused otherwise):
// no comma, no double quote, no "£", no line break or other control
// character, no leading blank, nothing Windows-1252 cannot encode. Such
// characters would not read back intact from the settings file or would
// break a statistics record.
bool testo_ammesso(const std::string& utf8);

// What Enter in the name box makes of the text, in the order of its tests.
EsitoNome esamina_nome(const std::string& utf8);

inline bool nome_accettabile(const std::string& utf8) {
  return esamina_nome(utf8) == EsitoNome::accettato;
}

// The name used in place of one that is refused.
inline constexpr char NOME_PREDEFINITO[] = "Player";

}  // namespace cartavolo
