// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's command line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cartavolo::sim {

struct Argomenti {
  int variante = 0;  // tipo_gioco
  int cartaio = 1;
  std::array<std::string, 3> nomi{"Matteo", "Maria", "Carlo"};  // seats 2, 3, 4
  std::optional<std::array<int, 41>> mazzo;                     // 1..40
  std::optional<std::string> file_estrazioni;
  std::optional<std::uint64_t> seme;
  long mani = 1;
  bool traccia = false;
  // --replay FILE: plays a recorded match again instead of new hands.
  std::optional<std::string> registro;
  // --seat1 hint: seat 1 follows the hint, as --hint-character gives it.
  bool segue_suggerimento = false;
  std::string carattere_suggerimento = "Carlo";
  // --opponents campione, --partner campione: those seats search instead of
  // following their character; --iterations N playouts a decision.
  bool avversari_campioni = false;
  bool partner_campione = false;
  std::optional<int> iterazioni;
};

// Reads the arguments; on a bad one returns nullopt with the message in errore.
std::optional<Argomenti> leggi_argomenti(const std::vector<std::string>& args, std::string& errore);

// The draws file: one number in [0, 1) per line.
std::optional<std::vector<double>> leggi_estrazioni(const std::string& percorso,
                                                    std::string& errore);

}  // namespace cartavolo::sim
