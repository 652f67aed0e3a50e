// SPDX-License-Identifier: GPL-3.0-or-later
// The file operations behind the two text files, on POSIX. Writes never leave
// a file cut short: a whole file is replaced by renaming a complete copy over
// it, a line is appended in one write and taken back if that fails. Errors are
// errno values, 0 for success.
#pragma once

#include <istream>
#include <string>
#include <string_view>

namespace cartavolo {

bool esiste(const std::string& percorso);

// Whether files can be created in `cartella`: tries one for real, which is
// the only answer that holds for every user, file system and mount. Probe
// files left there long ago by a killed program are removed.
bool cartella_scrivibile(const std::string& cartella);

// Creates `cartella` and its parents if missing.
int crea_cartella(const std::string& cartella);

// Writes `contenuto` to a new file beside `percorso`, syncs it and renames it
// over `percorso`. Scratch copies of `percorso` that a killed program left
// long ago are then removed.
int sostituisci_file(const std::string& percorso, std::string_view contenuto);

// Appends `riga` (with its own line end) at the end of `percorso`, creating the
// file. When the file's last line lacks its line end, CR LF goes first, so that
// the new line never joins a damaged one.
int aggiungi_riga(const std::string& percorso, std::string_view riga);

// Removes `percorso`; a file that is not there is no error.
int cancella_file(const std::string& percorso);

// The whole of `percorso`, or an errno.
int leggi_file(const std::string& percorso, std::string& contenuto);

// Reads a text file line by line. A line ends at CR LF, LF or CR; a line longer
// than `massimo` bytes is reported as such and its bytes are skipped, so that a
// huge line costs no memory and the next line starts where it should. A read
// error (a folder in the file's place, a failing disk) ends the input and
// sets the stream's badbit.
class LettoreRighe {
 public:
  LettoreRighe(std::istream& in, std::size_t massimo) : in_(in), massimo_(massimo) {}
  // False at the end of the input.
  bool prossima(std::string& riga, bool& troppo_lunga);

 private:
  bool leggi(std::streambuf& b, std::string& riga, bool& troppo_lunga);

  std::istream& in_;
  std::size_t massimo_;
};

}  // namespace cartavolo
