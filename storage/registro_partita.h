// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded match: what a replay needs to play each hand again, and the
// lines it must give. Plain text of our own (docs/partite.md): a header with
// the format's version, then each hand's dealer, deck, the random numbers its
// play drew, its trace lines and the match's totals after it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/carte.h"
#include "model/mossa.h"

namespace cartavolo {

namespace registro {
inline constexpr char INTESTAZIONE[] = "CARTAVOLO-PARTITA";
inline constexpr int VERSIONE = 2;
}  // namespace registro

// A line a replay must give again: a trace line ("play", "end") or the totals.
struct RigaRegistrata {
  int numero = 0;  // in the file, from 1
  std::string testo;
};

struct ManoRegistrata {
  int cartaio = 0;
  std::array<int, NUM_CARTE + 1> mazzo{};
  std::vector<double> estratti;
  std::vector<RigaRegistrata> righe;
  // Seat 1's plays in order, as its trace lines give them.
  std::vector<Mossa> mosse_umano;
};

struct PartitaRegistrata {
  int variante = 0;                 // tipo_gioco
  int vittoria = 11;                // the points that win
  std::array<std::string, 5> nomi;  // seats 1..4
  // The opponents (seats 2 and 4) searched, with this many playouts a
  // decision; 0: they played their characters.
  int iterazioni_campioni = 0;
  std::vector<ManoRegistrata> mani;
};

// The lines of a record, each without its line end.
namespace righe_registro {
std::string intestazione();
std::string variante(int tipo_gioco);
std::string vittoria(int punti);
// iterazioni 0: the opponents play their characters.
std::string avversari(int iterazioni);
std::string nome(int seggio, const std::string& nome);
std::string mano(int numero);
std::string cartaio(int seggio);
std::string mazzo(const std::array<int, NUM_CARTE + 1>& carte);
// Exactly: each number as a hexadecimal floating constant.
std::string estratti(const std::vector<double>& numeri);
std::string totali(int coppia1, int coppia2);
}  // namespace righe_registro

// Reads a whole record. A last line without its line end is one a crash cut
// short: it is left out. A damaged record, or one of a newer version, gives
// nullopt and one line in `errore`.
std::optional<PartitaRegistrata> leggi_registro(const std::string& testo, std::string& errore);

}  // namespace cartavolo
