// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/formato_lvt.h"

#include <charconv>
#include <cmath>

namespace cartavolo {

namespace {

bool cifra(char c) {
  return c >= '0' && c <= '9';
}

// Returns an empty view when the line is empty or holds only blanks and tabs, so callers see an
// empty item rather than a view past the end.
std::string_view salta_blank(std::string_view riga) {
  const std::size_t i = riga.find_first_not_of(" \t");
  return i == std::string_view::npos ? std::string_view{} : riga.substr(i);
}

// [+-] digits [. digits] [e [+-] digits], or with the digits only after the
// point: what a decimal number may look like, and nothing else.
bool forma_decimale(std::string_view t) {
  // Walks the text once and accepts only if the walk ends exactly at its end. For example "-.5e3"
  // passes, while "." and "+" fail for lack of digits, "1e" fails for an empty exponent and "1.5x"
  // fails on the leftover "x".
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t cifre = 0;
  while (i < t.size() && cifra(t[i])) ++i, ++cifre;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && cifra(t[i])) ++i, ++cifre;
  }
  // A lone sign or point, or an empty item, has no digit on either side of the point.
  if (cifre == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t inizio = i;
    while (i < t.size() && cifra(t[i])) ++i;
    if (i == inizio) return false;
  }
  return i == t.size();
}

}  // namespace

// Examples: 3.0f gives "3" and then " 3 ", and -0.5f gives "-0.5", which loses the sign and then
// the zero to become "-.5 ".
std::string numero_stampato(float v) {
  char buf[32];
  const auto [fine, errore] =
      std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
  // If to_chars fails, the digits are empty and the result is just the two blanks.
  std::string cifre(buf, errore == std::errc{} ? fine : buf);
  // The sign's place: a blank for positive numbers, the minus otherwise.
  std::string segno = " ";
  if (!cifre.empty() && cifre[0] == '-') {
    segno = "-";
    cifre.erase(0, 1);
  }
  // Only a zero directly before the point goes, so 0.25 prints " .25 " while 0 stays " 0 ".
  if (cifre.size() > 1 && cifre[0] == '0' && cifre[1] == '.') cifre.erase(0, 1);
  return segno + cifre + " ";
}

std::optional<double> leggi_numero(std::string_view riga) {
  riga = salta_blank(riga);
  // The item ends at the first blank, tab or comma; for "  12, 3" it is "12".
  std::string_view t = riga.substr(0, riga.find_first_of(" \t,"));
  if (!forma_decimale(t)) return std::nullopt;
  // from_chars rejects a leading '+', so it is dropped here. forma_decimale has already proved
  // that t is not empty.
  if (t[0] == '+') t.remove_prefix(1);
  double v = 0;
  const auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), v);
  // from_chars reports out-of-range values as an error; isfinite also rules out any infinite
  // result.
  if (errore != std::errc{} || fine != t.data() + t.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

// A quoted item is the text between its first two quotes, and anything after the closing quote is
// ignored. An unquoted item runs to the first comma and keeps any trailing blanks: `  "Ann, B",x`
// gives `Ann, B`, and `Ann ,x` gives `Ann `.
std::optional<std::string_view> leggi_testo(std::string_view riga) {
  riga = salta_blank(riga);
  if (!riga.empty() && riga[0] == '"') {
    const std::size_t chiusa = riga.find('"', 1);
    if (chiusa == std::string_view::npos) return std::nullopt;
    return riga.substr(1, chiusa - 1);
  }
  return riga.substr(0, riga.find(','));
}

}  // namespace cartavolo
