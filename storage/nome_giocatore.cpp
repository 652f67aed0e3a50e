// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/nome_giocatore.h"

#include <algorithm>
#include <optional>

#include "storage/cp1252.h"

namespace cartavolo {

namespace {

// Rejects control bytes, DEL, comma, double quote and the code page's byte for "£".
bool byte_rifiutato(unsigned char c) {
  return c < 0x20 || c == 0x7F || c == ',' || c == '"' || c == 0xA3;  // A3: "£"
}

}  // namespace

bool testo_ammesso(const std::string& utf8) {
  const std::optional<std::string> b = a_cp1252(utf8);
  if (!b) return false;
  // The test is on the encoded bytes; an empty text passes this check and the byte test.
  if (!b->empty() && (*b)[0] == ' ') return false;
  return std::none_of(b->begin(), b->end(),
                      [](char c) { return byte_rifiutato(static_cast<unsigned char>(c)); });
}

EsitoNome esamina_nome(const std::string& utf8) {
  if (!testo_ammesso(utf8)) return EsitoNome::caratteri;
  // One byte per character in the code page: its length is the name's.
  const std::size_t n = a_cp1252(utf8)->size();
  // "Anna" (4) and "Serena" (6) pass the length test; "Ann" and "Roberto" do not.
  if (n < 4 || n > 6) return EsitoNome::lunghezza;
  // The search is a case-sensitive substring test, so "Mariano" is refused but "maria" is not.
  for (const char* computer : {"Matteo", "Maria", "Carlo"})
    if (utf8.find(computer) != std::string::npos) return EsitoNome::nome_computer;
  return EsitoNome::accettato;
}

}  // namespace cartavolo
