// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/nome_giocatore.h"

#include <algorithm>
#include <array>

#include "model/testi.h"

namespace cartavolo {

namespace {

// What Windows-1252 puts at 0x80..0x9F (the other five places there are empty).
constexpr std::array<char32_t, 27> CP1252_80_9F = {
    0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};

constexpr char32_t NON_VALIDO = 0xFFFFFFFF;

// The next code point of a UTF-8 text from i on, moving i past it; NON_VALIDO
// for a malformed sequence.
char32_t prossimo(std::string_view t, std::size_t& i) {
  const auto byte = [&t](std::size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char b0 = byte(i++);
  if (b0 < 0x80) return b0;
  int seguono;
  char32_t c;
  if ((b0 & 0xE0) == 0xC0) {
    seguono = 1;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    seguono = 2;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    seguono = 3;
    c = b0 & 0x07;
  } else {
    return NON_VALIDO;
  }
  for (int k = 0; k < seguono; ++k) {
    if (i >= t.size() || (byte(i) & 0xC0) != 0x80) return NON_VALIDO;
    c = (c << 6) | (byte(i++) & 0x3F);
  }
  // Overlong forms are as malformed as a broken sequence.
  static constexpr char32_t minimo[] = {0, 0x80, 0x800, 0x10000};
  return c < minimo[seguono] ? NON_VALIDO : c;
}

}  // namespace

bool carattere_ammesso(char32_t c, bool primo) {
  if (c == ' ') return !primo;
  if (c == ',' || c == '"' || c == 0xA3) return false;
  if (c > 0x20 && c < 0x7F) return true;
  if (c >= 0xA0 && c <= 0xFF) return true;
  return std::find(CP1252_80_9F.begin(), CP1252_80_9F.end(), c) != CP1252_80_9F.end();
}

bool testo_ammesso(std::string_view testo) {
  std::size_t i = 0;
  bool primo = true;
  while (i < testo.size()) {
    if (!carattere_ammesso(prossimo(testo, i), primo)) return false;
    primo = false;
  }
  return true;
}

std::size_t caratteri(std::string_view testo) {
  // Every byte but a continuation byte starts a character.
  return std::count_if(testo.begin(), testo.end(),
                       [](char b) { return (static_cast<unsigned char>(b) & 0xC0) != 0x80; });
}

EsitoNome valuta_nome(std::string_view testo) {
  const std::size_t n = caratteri(testo);
  if (n < 4 || n > 6) return EsitoNome::lunghezza;
  if (!testo_ammesso(testo)) return EsitoNome::carattere;
  for (std::string_view computer : {testi::MATTEO, testi::MARIA, testi::CARLO})
    if (testo.find(computer) != std::string_view::npos) return EsitoNome::computer;
  return EsitoNome::accettato;
}

}  // namespace cartavolo
