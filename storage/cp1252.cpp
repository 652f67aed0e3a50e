// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/cp1252.h"

#include <iconv.h>

namespace cartavolo {

namespace {

// One whole conversion with glibc's iconv; fails on the first character the
// target cannot hold (no //TRANSLIT, no //IGNORE).
std::optional<std::string> converti(const char* a, const char* da, std::string_view testo) {
  iconv_t cd = iconv_open(a, da);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string uscita(testo.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(testo.data());
  size_t resta_in = testo.size();
  char* out = uscita.data();
  size_t resta_out = uscita.size();
  const size_t esito = iconv(cd, &in, &resta_in, &out, &resta_out);
  iconv_close(cd);
  if (esito == static_cast<size_t>(-1) || resta_in != 0) return std::nullopt;
  uscita.resize(uscita.size() - resta_out);
  return uscita;
}

}  // namespace

std::optional<std::string> a_cp1252(std::string_view utf8) {
  return converti("WINDOWS-1252", "UTF-8", utf8);
}

std::optional<std::string> da_cp1252(std::string_view cp1252) {
  return converti("UTF-8", "WINDOWS-1252", cp1252);
}

}  // namespace cartavolo
