// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/statistiche.h"

#include <algorithm>

#include "platform/contesto.h"
#include "model/testi.h"
#include "storage/cp1252.h"
#include "storage/file_testo.h"
#include "storage/formato_lvt.h"
#include "storage/posizione_file.h"

namespace cartavolo {

namespace {

constexpr char STERLINA = '\xA3';  // "£" in Windows-1252
// A record line is 40 bytes; a longer line is not a record.
constexpr std::size_t RIGA_MASSIMA = 512;
// More digits than any total can have.
constexpr std::size_t CIFRE_MASSIME = 9;

// A total: digits only, read whole.
std::optional<long long> totale(std::string_view cifre) {
  // An empty total or one longer than CIFRE_MASSIME digits is refused before any arithmetic, so v
  // stays within long long: nine digits reach at most 999999999.
  if (cifre.empty() || cifre.size() > CIFRE_MASSIME) return std::nullopt;
  long long v = 0;
  for (char c : cifre) {
    // Any other character, a sign or a blank included, rejects the whole total rather than ending
    // it early.
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

std::optional<std::string> registrazione_prepara_stringa(const Stato& s) {
  // The label is team 1's name pair, and it gives nothing when a character has no Windows-1252
  // byte.
  const std::optional<std::string> etichetta = a_cp1252(s.nomi_coppia[1]);
  // A quote or a line break would end the item or the line early.
  if (!etichetta || etichetta->find_first_of("\"\r\n") != std::string::npos) return std::nullopt;
  // For example, label "Ugo-Maria" with totals 11 and 7 gives "Ugo-Maria£11£7", which is 14 bytes;
  // resize then adds 22 blanks to reach LUNGHEZZA_RECORD, or cuts a longer field to that size.
  std::string campo = *etichetta + STERLINA + std::to_string(s.punti_coppia1) + STERLINA +
                      std::to_string(s.punti_coppia2);
  campo.resize(LUNGHEZZA_RECORD, ' ');
  return campo;
}

bool registrazione_scrittura(Contesto& ctx, const std::string& record_stat) {
  // The quotes are added only here, so record_stat must hold none of its own;
  // registrazione_prepara_stringa refuses a label that has one.
  return aggiungi_al_file(ctx.p, FILE_STATISTICHE, "\"" + record_stat + "\"\r\n");
}

bool registrazione_partita(Contesto& ctx) {
  const std::optional<std::string> record_stat = registrazione_prepara_stringa(ctx.s);
  if (!record_stat) {
    ctx.p.finestra.messaggio(std::string(testi::NOME_NON_SALVABILE) + ctx.s.nomi_coppia[1]);
    return false;
  }
  return registrazione_scrittura(ctx, *record_stat);
}

void Leggi_Abbinamenti(Contesto& ctx) {
  Stato& s = ctx.s;
  const char* const partner[] = {testi::MATTEO, testi::MARIA, testi::CARLO};
  // Slot 0 is unused: pairings 1 to 3 join the human's name with partner i - 1.
  for (int i = 1; i <= 3; ++i) s.abbinamenti[i] = s.nomi[1] + testi::TRATTINO + partner[i - 1];
}

std::optional<Record> statistiche_separa_stringa(std::string_view riga_stat) {
  // The label is everything before the first "£", and the first total lies between it and the
  // second "£".
  const std::size_t p = riga_stat.find(STERLINA);
  if (p == std::string_view::npos) return std::nullopt;
  const std::size_t q = riga_stat.find(STERLINA, p + 1);
  if (q == std::string_view::npos) return std::nullopt;
  const std::string_view resto = riga_stat.substr(q + 1);
  // blank is the first blank after the second "£", or the end of the line, and the second total is
  // what comes before it.
  const std::size_t blank = std::min(resto.find(' '), resto.size());
  // After that first blank only blanks may follow, so "£7 3" is refused.
  if (resto.find_first_not_of(' ', blank) != std::string_view::npos) return std::nullopt;
  const std::optional<long long> uno = totale(riga_stat.substr(p + 1, q - p - 1));
  const std::optional<long long> due = totale(resto.substr(0, blank));
  if (!uno || !due) return std::nullopt;
  // etichetta views riga_stat, so it is valid only while the caller's text lives.
  return Record{riga_stat.substr(0, p), *uno, *due};
}

Conteggio conta_partite(std::istream& in, std::string_view chiave) {
  Conteggio c;
  LettoreRighe lettore(in, RIGA_MASSIMA);
  std::string riga;
  bool troppo_lunga = false;
  while (lettore.prossima(riga, troppo_lunga)) {
    const std::optional<std::string_view> riga_stat = leggi_testo(riga);
    // A line over RIGA_MASSIMA bytes, or one leggi_testo gives nothing for, is skipped without
    // ending the count.
    if (troppo_lunga || !riga_stat) continue;
    const std::optional<Record> r = statistiche_separa_stringa(*riga_stat);
    if (!r || r->etichetta != chiave) continue;
    // A win needs a strictly higher team 1 total, so a tie counts in altre.
    if (r->punti_coppia1 > r->punti_coppia2)
      ++c.vittorie;
    else
      ++c.altre;
  }
  return c;
}

bool cancella_statistiche(Contesto& ctx) {
  return svuota_file(ctx.p, FILE_STATISTICHE);
}

}  // namespace cartavolo
