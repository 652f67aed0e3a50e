// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/preferenze.h"

#include <fstream>
#include <string_view>

#include "platform/contesto.h"
#include "storage/file_testo.h"
#include "storage/posizione_file.h"

namespace cartavolo {

namespace {

// Far more than any line the file holds; longer lines are not read.
constexpr std::size_t RIGA_MASSIMA = 256;

constexpr std::string_view AVVERSARI = "avversari";
constexpr std::string_view NORMALI = "normali";
constexpr std::string_view CAMPIONI = "campioni";

// Trims spaces and tabs from both ends, so " normali\t" gives "normali"; a text that is all blanks
// gives an empty view.
std::string_view senza_spazi(std::string_view t) {
  const auto primo = t.find_first_not_of(" \t");
  if (primo == std::string_view::npos) return {};
  return t.substr(primo, t.find_last_not_of(" \t") - primo + 1);
}

void leggi_riga(std::string_view riga, Preferenze& p) {
  // Splits at the first '=', so a line with no '=' (a blank one included) is skipped.
  const auto uguale = riga.find('=');
  if (uguale == std::string_view::npos) return;
  const std::string_view chiave = senza_spazi(riga.substr(0, uguale));
  const std::string_view valore = senza_spazi(riga.substr(uguale + 1));
  // Any other key is ignored, and an unrecognised value leaves `p` as it was, so an earlier valid
  // line of the same key still stands.
  if (chiave != AVVERSARI) return;
  if (valore == NORMALI)
    p.avversari = Avversari::normali;
  else if (valore == CAMPIONI)
    p.avversari = Avversari::campioni;
}

}  // namespace

Preferenze leggi_preferenze(std::istream& in) {
  Preferenze p;
  LettoreRighe lettore(in, RIGA_MASSIMA);
  std::string riga;
  bool troppo_lunga = false;
  // A line flagged as too long is skipped whole rather than read in part.
  while (lettore.prossima(riga, troppo_lunga))
    if (!troppo_lunga) leggi_riga(riga, p);
  return p;
}

std::string scrivi_preferenze(const Preferenze& p) {
  // Every value other than campioni is written as normali.
  const std::string_view avversari = p.avversari == Avversari::campioni ? CAMPIONI : NORMALI;
  return std::string(AVVERSARI) + "=" + std::string(avversari) + "\n";
}

void carica_preferenze(Contesto& ctx) {
  Preferenze p;
  // A missing or unreadable file leaves the defaults in `p`.
  std::ifstream in(posizione_file(ctx.p, FILE_PREFERENZE).lettura(), std::ios::binary);
  if (in) p = leggi_preferenze(in);
  ctx.s.avversari = p.avversari;
}

bool salva_preferenze(Contesto& ctx) {
  Preferenze p;
  p.avversari = ctx.s.avversari;
  // The file is rebuilt whole from the state; salva_file reports a failed write to the user.
  return salva_file(ctx.p, FILE_PREFERENZE, scrivi_preferenze(p));
}

}  // namespace cartavolo
