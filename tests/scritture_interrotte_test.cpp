// SPDX-License-Identifier: GPL-3.0-or-later
// Writes killed at random moments: a writer (tests/scrittore) rewrites the
// settings and appends statistics records with the game's own writers until
// the test kills it with SIGKILL, a thousand times (CARTAVOLO_UCCISIONI for
// another count). After every kill the settings file is the last one reported
// written or the one being written, whole; the statistics hold every record
// reported written, once each and in order, each a whole line of its own, and
// at most the one being written besides.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "storage/file_testo.h"
#include "tests/archivio_prova.h"
#include "tests/scrittore/versioni.h"
#include "tests/uccisione.h"

namespace cartavolo {
namespace {

// Files are started afresh now and then, so that the statistics stay small
// and the first write into an empty folder is killed too.
constexpr long GIRI_PER_CARTELLA = 100;

// What the writer reported before it died: the last step whose settings and
// whose record were written, -1 for none.
struct Riporto {
  bool pronto = false;
  long impostazioni = -1;
  long record = -1;
};

Riporto leggi_riporto(const std::string& testo) {
  Riporto r;
  std::istringstream in(testo);
  std::string riga;
  while (std::getline(in, riga)) {
    if (riga == "P") r.pronto = true;
    if (riga.size() > 2 && riga[0] == 'I') r.impostazioni = std::stol(riga.substr(2));
    if (riga.size() > 2 && riga[0] == 'S') r.record = std::stol(riga.substr(2));
  }
  return r;
}

// Starts the writer at step `primo`, waits until it is ready, lets it write
// for `attesa`, kills it and returns what it reported.
Riporto scrivi_e_uccidi(const std::string& cartella, long primo, std::chrono::microseconds attesa) {
  return leggi_riporto(
      prova::scrivi_e_uccidi(CARTAVOLO_SCRITTORE, cartella, std::to_string(primo), attesa));
}

// The bytes step n leaves in each file, from the game's own writers.
class Attesi {
 public:
  const std::string& impostazioni(long n) {
    auto [it, nuovo] = impostazioni_.try_emplace(n);
    if (nuovo) {
      scrittore::metti_versione(archivio_.ctx.s, n);
      Set_Write(archivio_.ctx);
      it->second = archivio_.programma.leggi(FILE_IMPOSTAZIONI);
    }
    return it->second;
  }
  std::string record(long n) {
    Stato s;
    scrittore::metti_versione(s, n);
    return "\"" + registrazione_prepara_stringa(s).value_or("?") + "\"\r\n";
  }

 private:
  ArchivioProva archivio_;
  std::map<long, std::string> impostazioni_;
};

// The files as the kills leave them, checked one kill after another.
class Cartella {
 public:
  Cartella(CartellaProva& c, Attesi& a) : c_(c), a_(a) {}

  // The settings: the last step this writer reported, or the one it was
  // writing when killed; before its first report, the file it found (or none)
  // or its first step.
  void controlla_impostazioni(long primo, const Riporto& r) {
    std::string byte;
    const bool c_e = leggi_file(c_.file(FILE_IMPOSTAZIONI), byte) == 0;
    const long vecchio = r.impostazioni >= 0 ? r.impostazioni : impostazioni_;
    const long nuovo = r.impostazioni >= 0 ? r.impostazioni + 1 : primo;
    if (!c_e) {
      EXPECT_LT(vecchio, 0) << "the settings file is gone";
      return;
    }
    for (long n : {vecchio, nuovo})
      if (n >= 0 && a_.impostazioni(n) == byte) {
        in_corso_impostazioni += n == nuovo;
        impostazioni_ = n;
        return;
      }
    ADD_FAILURE() << "settings of no step " << vecchio << " or " << nuovo << ":\n" << byte;
  }

  // The statistics: what was there, then this writer's records from `primo`
  // in order, up to the last reported or the one after it.
  void controlla_statistiche(long primo, const Riporto& r) {
    std::string byte;
    leggi_file(c_.file(FILE_STATISTICHE), byte);
    ASSERT_GE(byte.size(), lunghezza_) << "records lost";
    ASSERT_EQ(byte.compare(0, lunghezza_, prima_), 0) << "old records changed";
    std::string coda = byte.substr(lunghezza_);
    long n = primo;
    for (; !coda.empty(); ++n) {
      const std::string atteso = a_.record(n);
      ASSERT_EQ(coda.substr(0, atteso.size()), atteso) << "record " << n << " broken";
      coda.erase(0, atteso.size());
    }
    const long ultimo = n - 1;  // primo - 1 for none
    const long riportato = r.record >= 0 ? r.record : primo - 1;
    EXPECT_GE(ultimo, riportato) << "a record reported written is missing";
    EXPECT_LE(ultimo, riportato + 1) << "records beyond the one being written";
    in_corso_record += ultimo == riportato + 1;
    prima_ = byte;
    lunghezza_ = byte.size();
  }

  // Leftovers of writes cut short that are not the files (temporary copies).
  long avanzi() const {
    long n = 0;
    for (const auto& f : std::filesystem::directory_iterator(c_.percorso))
      n += f.path().filename() != FILE_IMPOSTAZIONI && f.path().filename() != FILE_STATISTICHE;
    return n;
  }

  void svuota() {
    std::filesystem::remove_all(c_.percorso);
    std::filesystem::create_directory(c_.percorso);
    impostazioni_ = -1;
    prima_.clear();
    lunghezza_ = 0;
  }

  long in_corso_impostazioni = 0, in_corso_record = 0;

 private:
  CartellaProva& c_;
  Attesi& a_;
  long impostazioni_ = -1;  // the step the settings file holds, -1 for no file
  std::string prima_;
  std::size_t lunghezza_ = 0;
};

TEST(ScrittureInterrotte, KilledWritersLeaveWholeSettingsAndEveryReportedRecordOnce) {
  const long uccisioni = prova::uccisioni_richieste();
  CartellaProva prova;
  Attesi attesi;
  Cartella cartella(prova, attesi);
  std::mt19937_64 gen(11);
  std::uniform_int_distribution<int> microsecondi(0, 4000);
  long primo = 0, avanzi = 0, giri = 0;
  for (; giri < uccisioni && !::testing::Test::HasFailure(); ++giri) {
    if (giri % GIRI_PER_CARTELLA == 0) {
      avanzi += cartella.avanzi();
      cartella.svuota();
    }
    const Riporto r =
        scrivi_e_uccidi(prova.percorso, primo, std::chrono::microseconds(microsecondi(gen)));
    ASSERT_TRUE(r.pronto) << "the writer did not start";
    SCOPED_TRACE("kill " + std::to_string(giri) + " from step " + std::to_string(primo));
    cartella.controlla_impostazioni(primo, r);
    cartella.controlla_statistiche(primo, r);
    // Steps never repeat: every file tells which run left it.
    primo = std::max({primo, r.impostazioni, r.record}) + 2;
  }
  avanzi += cartella.avanzi();
  std::printf(
      "[ uccisioni ] %ld kills; killed with the settings written but not reported: %ld,"
      " with a record written but not reported: %ld; leftover temporary files: %ld\n",
      giri, cartella.in_corso_impostazioni, cartella.in_corso_record, avanzi);
  EXPECT_EQ(giri, uccisioni);
}

}  // namespace
}  // namespace cartavolo
