// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_testo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <vector>

namespace cartavolo {

namespace {

// Writes all of `dati`, through short writes and interrupted calls.
int scrivi_tutto(int fd, std::string_view dati) {
  while (!dati.empty()) {
    const ssize_t n = ::write(fd, dati.data(), dati.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    dati.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

std::string cartella_di(const std::string& percorso) {
  const std::size_t barra = percorso.find_last_of('/');
  if (barra == std::string::npos) return ".";
  return barra == 0 ? "/" : percorso.substr(0, barra);
}

// New files get the usual permissions, less what the user's umask takes away.
mode_t permessi_nuovi() {
  const mode_t maschera = ::umask(0);
  ::umask(maschera);
  return 0666 & ~maschera;
}

// A rename is only durable once the folder itself is synced.
void sincronizza_cartella(const std::string& cartella) {
  const int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A scratch file of ours this old was left by a write that never ended (the
// program killed or the machine stopped mid-write). A younger one may be
// another copy of the game writing right now, and is left alone.
constexpr auto ABBANDONATO_DOPO = std::chrono::minutes(10);

// Removes from `cartella` the abandoned scratch files named `prefisso`
// followed by the six characters mkstemp puts in place of XXXXXX.
void sgombra(const std::string& cartella, const std::string& prefisso) {
  namespace fs = std::filesystem;
  std::error_code e;
  const auto limite = fs::file_time_type::clock::now() - ABBANDONATO_DOPO;
  for (fs::directory_iterator it(cartella, e), fine; !e && it != fine; it.increment(e)) {
    const std::string nome = it->path().filename().string();
    if (nome.size() != prefisso.size() + 6 || nome.compare(0, prefisso.size(), prefisso) != 0)
      continue;
    std::error_code e2;
    if (!it->is_regular_file(e2) || it->last_write_time(e2) > limite || e2) continue;
    fs::remove(it->path(), e2);
  }
}

std::string nome_di(const std::string& percorso) {
  const std::size_t barra = percorso.find_last_of('/');
  return barra == std::string::npos ? percorso : percorso.substr(barra + 1);
}

}  // namespace

bool esiste(const std::string& percorso) {
  struct stat st;
  return ::stat(percorso.c_str(), &st) == 0;
}

bool cartella_scrivibile(const std::string& cartella) {
  const std::string prefisso = ".cartavolo-prova-";
  std::string modello = cartella + "/" + prefisso + "XXXXXX";
  const int fd = ::mkstemp(modello.data());
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(modello.c_str());
  sgombra(cartella, prefisso);
  return true;
}

int crea_cartella(const std::string& cartella) {
  std::error_code e;
  std::filesystem::create_directories(cartella, e);
  return e ? e.value() : 0;
}

int sostituisci_file(const std::string& percorso, std::string_view contenuto) {
  const std::string prefisso = percorso + ".tmp-";
  std::string temporaneo = prefisso + "XXXXXX";
  const int fd = ::mkostemp(temporaneo.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  int errore = scrivi_tutto(fd, contenuto);
  if (!errore && ::fchmod(fd, permessi_nuovi()) != 0) errore = errno;
  if (!errore && ::fsync(fd) != 0) errore = errno;
  if (::close(fd) != 0 && !errore) errore = errno;
  if (!errore && ::rename(temporaneo.c_str(), percorso.c_str()) != 0) errore = errno;
  if (errore) {
    ::unlink(temporaneo.c_str());
    return errore;
  }
  sincronizza_cartella(cartella_di(percorso));
  sgombra(cartella_di(percorso), nome_di(prefisso));
  return 0;
}

int aggiungi_riga(const std::string& percorso, std::string_view riga) {
  const int fd = ::open(percorso.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    const int errore = errno;
    ::close(fd);
    return errore;
  }
  std::string dati;
  if (st.st_size > 0) {
    char ultimo = '\n';
    if (::pread(fd, &ultimo, 1, st.st_size - 1) == 1 && ultimo != '\n')
      dati = ultimo == '\r' ? "\n" : "\r\n";
  }
  dati += riga;
  // One write: the line goes in whole or, on failure, is taken back out.
  int errore = scrivi_tutto(fd, dati);
  if (!errore && ::fsync(fd) != 0) errore = errno;
  if (errore) {
    // Take a partial line back out; the first error is the one to tell.
    [[maybe_unused]] const int tolta = ::ftruncate(fd, st.st_size);
  }
  if (::close(fd) != 0 && !errore) errore = errno;
  return errore;
}

int cancella_file(const std::string& percorso) {
  if (::unlink(percorso.c_str()) == 0 || errno == ENOENT) return 0;
  return errno;
}

int leggi_file(const std::string& percorso, std::string& contenuto) {
  const int fd = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  contenuto.clear();
  std::vector<char> blocco(1 << 16);
  for (;;) {
    const ssize_t n = ::read(fd, blocco.data(), blocco.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int errore = errno;
      ::close(fd);
      return errore;
    }
    if (n == 0) break;
    contenuto.append(blocco.data(), static_cast<std::size_t>(n));
  }
  ::close(fd);
  return 0;
}

bool LettoreRighe::prossima(std::string& riga, bool& troppo_lunga) {
  riga.clear();
  troppo_lunga = false;
  std::streambuf* b = in_.rdbuf();
  if (!b || in_.bad()) return false;
  // The buffer, unlike the stream, lets a read error out as an exception.
  try {
    return leggi(*b, riga, troppo_lunga);
  } catch (const std::ios_base::failure&) {
    in_.setstate(std::ios::badbit);
    riga.clear();
    return false;
  }
}

bool LettoreRighe::leggi(std::streambuf& b, std::string& riga, bool& troppo_lunga) {
  using Tratti = std::char_traits<char>;
  int c = b.sbumpc();
  if (c == Tratti::eof()) return false;
  for (; c != Tratti::eof(); c = b.sbumpc()) {
    if (c == '\n') break;
    if (c == '\r') {
      if (b.sgetc() == '\n') b.sbumpc();
      break;
    }
    if (riga.size() < massimo_)
      riga.push_back(static_cast<char>(c));
    else
      troppo_lunga = true;
  }
  if (troppo_lunga) riga.clear();
  return true;
}

}  // namespace cartavolo
