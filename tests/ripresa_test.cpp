// SPDX-License-Identifier: GPL-3.0-or-later
// The saved match: taken at every play of whole simulated matches, read back
// from disk and played on, it gives the trace the match gave; a damaged file
// or one of a later version is moved aside and never half-read; the question
// at start-up puts the match back or removes it.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "game/mano.h"
#include "model/avvisi.h"
#include "model/testi.h"
#include "scoring/punti.h"
#include "storage/file_partita.h"
#include "storage/file_testo.h"
#include "storage/traccia.h"
#include "tests/archivio_prova.h"
#include "tests/partita_simulata.h"

namespace cartavolo {
namespace {

// The simulator's trace into memory.
class TracciaInMemoria {
 public:
  explicit TracciaInMemoria(Eventi& eventi)
      : traccia_([this](const std::string& riga) { testo_ += riga + "\n"; }),
        iscrizione_(eventi, traccia_) {}
  void fine(const Stato& s) {
    const PuntiMano p = punti_mano(s);
    traccia_.fine(s, p.coppia1, p.coppia2);
  }
  // The lines so far; the play counter is left out, since a resumed hand counts afresh.
  std::string testo() const {
    static const std::regex contatore("\"n\":[0-9]+,");
    return std::regex_replace(testo_, contatore, "");
  }

 private:
  std::string testo_;
  Traccia traccia_;
  Iscrizione iscrizione_;
};

// What the disk held after a play, and what the match was then.
struct Fotogramma {
  std::string file;
  PartitaSalvata in_memoria;
  CasualeSeme estrazioni;
  std::size_t traccia = 0;  // the trace's length up to this play
  int mano = 0;             // index into the hands' trace ends
};

class Registratore : public Ascoltatore {
 public:
  Registratore(prova::PartitaSimulata& p, TracciaInMemoria& t, const std::string& percorso)
      : p_(p), t_(t), percorso_(percorso) {}
  void su(const FineGiocata&) override {
    std::string file;
    EXPECT_EQ(leggi_file(percorso_, file), 0);
    fotogrammi.push_back(
        {file, p_.salvataggio.partita(Momento::giocata), p_.estrazioni, t_.testo().size(), mani});
  }
  void su(const ProssimaMano& e) override {
    std::string file;
    PartitaSalvata letta;
    std::string motivo;
    EXPECT_EQ(leggi_file(percorso_, file), 0);
    ASSERT_EQ(leggi_partita(file, letta, motivo), EsitoLettura::letta) << motivo;
    EXPECT_EQ(letta.momento, Momento::tra_mani);
    EXPECT_EQ(letta.numero_mano, e.numero);
    EXPECT_EQ(letta.righe.size(), static_cast<std::size_t>(e.numero));
    EXPECT_EQ(letta.punti_coppia1, p_.ctx().s.punti_coppia1);
    EXPECT_EQ(letta.punti_coppia2, p_.ctx().s.punti_coppia2);
    ++tra_mani;
  }
  std::vector<Fotogramma> fotogrammi;
  int mani = 0, tra_mani = 0;

 private:
  prova::PartitaSimulata& p_;
  TracciaInMemoria& t_;
  std::string percorso_;
};

TEST(Ripresa, EveryPlayOfWholeMatchesReadBackPlaysOnToTheSameTrace) {
  for (int variante : {0, 2})
    for (std::uint64_t seme : {3u, 8u}) {
      SCOPED_TRACE("variant " + std::to_string(variante) + " seed " + std::to_string(seme));
      CartellaProva cartella;
      const std::string percorso = cartella.file(FILE_PARTITA);
      prova::PartitaSimulata partita(variante, seme, percorso);
      TracciaInMemoria traccia(partita.ctx().eventi);
      Registratore registro(partita, traccia, percorso);
      Iscrizione iscrizione(partita.ctx().eventi, registro);
      std::vector<std::size_t> fine_mano;
      for (bool decisa = false; !decisa; ++registro.mani) {
        decisa = partita.gioca_mano().decisa;
        traccia.fine(partita.ctx().s);
        fine_mano.push_back(traccia.testo().size());
      }
      const std::string originale = traccia.testo();
      ASSERT_GE(fine_mano.size(), 2u) << "a match of one hand tells nothing of the rows";

      for (std::size_t k = 0; k < registro.fotogrammi.size(); ++k) {
        const Fotogramma& f = registro.fotogrammi[k];
        PartitaSalvata letta;
        std::string motivo;
        ASSERT_EQ(leggi_partita(f.file, letta, motivo), EsitoLettura::letta) << motivo;
        ASSERT_EQ(letta, f.in_memoria) << "play " << k;

        prova::PartitaSimulata ripresa(variante, 0, percorso, false);
        ripresa.estrazioni = f.estrazioni;
        ASSERT_EQ(ripresa.salvataggio.rimetti_partita(letta), Ripresa::mano);
        TracciaInMemoria seguito(ripresa.ctx().eventi);
        Gioco_Ripreso(ripresa.ctx(), ripresa.salvataggio.carte_scopa());
        seguito.fine(ripresa.ctx().s);
        const std::size_t fine = fine_mano[static_cast<std::size_t>(f.mano)];
        ASSERT_EQ(seguito.testo(), originale.substr(f.traccia, fine - f.traccia)) << "play " << k;
        ASSERT_EQ(ripresa.salvataggio.partita(Momento::tra_mani).righe, letta.righe);
      }
      EXPECT_EQ(registro.tra_mani, static_cast<int>(fine_mano.size()) - 1);
      EXPECT_FALSE(cartella.c_e(FILE_PARTITA)) << "a match ended normally leaves nothing";
    }
}

}  // namespace
}  // namespace cartavolo
