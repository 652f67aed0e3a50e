// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its files: beside the program when its folder can
// be written, otherwise in the user's data folder. The first time a file goes
// there it starts as a copy of the one beside the program, so that nothing
// recorded before is left behind, and the user is told where it now is.
// A write that fails is reported, never passed over.
#pragma once

#include <string>
#include <string_view>

namespace cartavolo {

struct Piattaforma;

struct PosizioneFile {
  std::string accanto;    // beside the program
  std::string dati;       // in the user's data folder; empty when there is none
  bool nei_dati = false;  // the program's folder cannot be written
  // The file the program reads: the data folder's once it exists there.
  std::string lettura() const;
  // Where writes go; empty when nowhere.
  std::string scrittura() const { return nei_dati ? dati : accanto; }
};

PosizioneFile posizione_file(const Piattaforma& p, const std::string& nome);

// Replaces the whole file `nome`.
bool salva_file(const Piattaforma& p, const std::string& nome, std::string_view contenuto);
// Appends one line (with its line end) to `nome`.
bool aggiungi_al_file(const Piattaforma& p, const std::string& nome, std::string_view riga);
// Empties what the program reads as `nome`: removes the file, or in the data
// folder leaves an empty one where the copy beside the program would otherwise
// be read again.
bool svuota_file(const Piattaforma& p, const std::string& nome);

}  // namespace cartavolo
