// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/argomenti.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace cartavolo::sim {

namespace {

// True only when the whole text is a number of type T: from_chars accepts no leading space or plus
// sign, and trailing characters such as "12x" fail the check on p.
template <typename T>
bool numero(const std::string& testo, T& out) {
  const char* fine = testo.data() + testo.size();
  auto [p, ec] = std::from_chars(testo.data(), fine, out);
  return ec == std::errc() && p == fine;
}

// Splits on commas. An empty text gives no parts and a trailing comma adds no empty part, so
// "1,2," gives two parts; "1,,2" gives an empty middle part, which numero rejects.
std::vector<std::string> dividi(const std::string& testo) {
  std::vector<std::string> parti;
  std::stringstream ss(testo);
  for (std::string parte; std::getline(ss, parte, ',');) parti.push_back(parte);
  return parti;
}

// Fills mazzo[1..40] in order and leaves mazzo[0] untouched. visto catches a repeated id, so 40
// ids that are all in range but contain one duplicate fail at the position of the duplicate.
bool leggi_mazzo(const std::string& testo, std::array<int, 41>& mazzo, std::string& errore) {
  const auto parti = dividi(testo);
  bool visto[41] = {};
  if (parti.size() != 40) {
    errore = "--deck needs 40 card ids, got " + std::to_string(parti.size());
    return false;
  }
  for (int i = 0; i < 40; ++i) {
    int id = 0;
    if (!numero(parti[i], id) || id < 1 || id > 40 || visto[id]) {
      errore = "--deck is not a permutation of 1..40 (at position " + std::to_string(i + 1) +
               ": '" + parti[i] + "')";
      return false;
    }
    visto[id] = true;
    mazzo[i + 1] = id;
  }
  return true;
}

}  // namespace

// Options are read left to right, and each one except --trace takes the next argument as its
// value. A repeated option keeps its last value, and the first bad option stops the scan with its
// message.
std::optional<Argomenti> leggi_argomenti(const std::vector<std::string>& args,
                                         std::string& errore) {
  Argomenti a;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& opzione = args[i];
    if (opzione == "--trace") {
      a.traccia = true;
      continue;
    }
    // For example, "--dealer" given as the last argument fails here, before any check of its
    // value.
    if (i + 1 >= args.size()) {
      errore = opzione + " needs a value";
      return std::nullopt;
    }
    const std::string& valore = args[++i];
    bool ok = true;
    if (opzione == "--variant") {
      ok = numero(valore, a.variante) && (a.variante == 0 || a.variante == 2);
    } else if (opzione == "--dealer") {
      ok = numero(valore, a.cartaio) && a.cartaio >= 1 && a.cartaio <= 4;
    } else if (opzione == "--names") {
      const auto parti = dividi(valore);
      ok = parti.size() == 3;
      if (ok) std::copy(parti.begin(), parti.end(), a.nomi.begin());
    } else if (opzione == "--deck") {
      std::array<int, 41> mazzo{};
      // leggi_mazzo has already written its own, more precise message, so this returns directly
      // instead of going through the generic "bad value" message below.
      if (!leggi_mazzo(valore, mazzo, errore)) return std::nullopt;
      a.mazzo = mazzo;
    } else if (opzione == "--draws") {
      a.file_estrazioni = valore;
    } else if (opzione == "--seed") {
      std::uint64_t seme = 0;
      ok = numero(valore, seme);
      // seme is stored even when parsing fails, but ok is then false and the function returns
      // nullopt below.
      a.seme = seme;
    } else if (opzione == "--replay") {
      a.registro = valore;
    } else if (opzione == "--seat1") {
      ok = valore == "script" || valore == "hint";
      a.segue_suggerimento = valore == "hint";
    } else if (opzione == "--hint-character") {
      ok = valore == "Matteo" || valore == "Maria" || valore == "Carlo";
      a.carattere_suggerimento = valore;
    } else if (opzione == "--opponents" || opzione == "--partner") {
      ok = valore == "campione" || valore == "characters";
      (opzione == "--opponents" ? a.avversari_campioni : a.partner_campione) = valore == "campione";
    } else if (opzione == "--iterations") {
      int n = 0;
      ok = numero(valore, n) && n >= 1;
      a.iterazioni = n;
    } else if (opzione == "--hands") {
      ok = numero(valore, a.mani) && a.mani >= 1;
    } else {
      errore = "unknown option " + opzione;
      return std::nullopt;
    }
    if (!ok) {
      errore = "bad value for " + opzione + ": '" + valore + "'";
      return std::nullopt;
    }
  }
  // Checked after the loop, so the order in which the two options are given does not matter.
  if (a.file_estrazioni && a.seme) {
    errore = "--draws and --seed exclude each other";
    return std::nullopt;
  }
  return a;
}

std::optional<std::vector<double>> leggi_estrazioni(const std::string& percorso,
                                                    std::string& errore) {
  std::ifstream in(percorso);
  if (!in) {
    errore = "cannot read draws file " + percorso;
    return std::nullopt;
  }
  std::vector<double> numeri;
  std::string riga;
  // n counts every line, blank ones too, so an error names the line as it is numbered in the file.
  // The CR is dropped so that files with CRLF endings read the same. An empty file gives an empty
  // list and no error.
  for (int n = 1; std::getline(in, riga); ++n) {
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    if (riga.empty()) continue;
    double x = 0;
    if (!numero(riga, x) || x < 0 || x >= 1) {
      errore = percorso + ":" + std::to_string(n) + ": not a number in [0, 1): '" + riga + "'";
      return std::nullopt;
    }
    numeri.push_back(x);
  }
  return numeri;
}

}  // namespace cartavolo::sim
