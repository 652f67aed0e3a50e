// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics reader on any bytes: it ends, counts no more matches than
// the file has lines, draws bars within the frame, and a record appended
// after whatever the file holds counts, once.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "storage/grafico_statistiche.h"
#include "storage/statistiche.h"
#include "verifica.h"

using namespace cartavolo;

namespace {

constexpr char CHIAVE[] = "Player-Maria";

Conteggio conta(const std::string& byte) {
  std::istringstream in(byte);
  return conta_partite(in, CHIAVE);
}

// What appending does at the end of a file whose last line lacks its end.
std::string giunta(const std::string& byte) {
  if (byte.empty() || byte.back() == '\n') return "";
  return byte.back() == '\r' ? "\n" : "\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  const std::string byte(reinterpret_cast<const char*>(dati), n);
  const Conteggio c = conta(byte);
  long long righe = 1;
  for (char ch : byte) righe += ch == '\n' || ch == '\r';
  VERIFICA(c.vittorie >= 0 && c.altre >= 0 && c.vittorie + c.altre <= righe);

  const Grafico g = grafico_statistiche("Player - Maria", c);
  VERIFICA(g.top_rossa >= 0 && g.top_rossa <= ALTEZZA_BARRE);
  VERIFICA(g.top_verde >= 0 && g.top_verde <= ALTEZZA_BARRE);
  // The two bars never add up to more than the frame.
  VERIFICA((ALTEZZA_BARRE - g.top_rossa) + (ALTEZZA_BARRE - g.top_verde) <= ALTEZZA_BARRE);

  std::string record = std::string(CHIAVE) +
                       "\xA3"
                       "11\xA3"
                       "7";
  record.resize(LUNGHEZZA_RECORD, ' ');
  const Conteggio dopo = conta(byte + giunta(byte) + "\"" + record + "\"\r\n");
  VERIFICA(dopo.vittorie == c.vittorie + 1 && dopo.altre == c.altre);
  return 0;
}
