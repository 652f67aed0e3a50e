// SPDX-License-Identifier: GPL-3.0-or-later
// A game killed at any moment resumes: a writer (tests/scrittore) plays seeded
// hands keeping the saved match until the test kills it with SIGKILL, between
// or during plays, a thousand times (CARTAVOLO_UCCISIONI for another count).
// After every kill the file reads back whole and is the match after the last
// save the writer reported, or after the one it was making; resumed, its hand
// plays on to the end with every card in one pile.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "game/mano.h"
#include "storage/file_partita.h"
#include "tests/archivio_prova.h"
#include "tests/partita_simulata.h"
#include "tests/uccisione.h"

namespace cartavolo {
namespace {

// Starts the writer with `seme`, lets it write for `attesa` once ready, kills
// it; returns the last save it reported (-1 for none), or -2 when it never
// got ready.
long scrivi_e_uccidi(const std::string& cartella, long seme, std::chrono::microseconds attesa) {
  const std::string letto =
      prova::scrivi_e_uccidi(CARTAVOLO_PARTITA_SCRITTORE, cartella, std::to_string(seme), attesa);
  if (letto.rfind("P\n", 0) != 0) return -2;
  const std::size_t g = letto.rfind("G ");
  return g == std::string::npos ? -1 : std::stol(letto.substr(g + 2));
}

// The saves the writer makes, in order, the same match played here unwritten.
class Attese : public Ascoltatore {
 public:
  Attese(long seme, long quante)
      : partita_(prova::variante_di(seme), seme, "", false),
        quante_(static_cast<std::size_t>(quante)) {
    Iscrizione i(partita_.ctx().eventi, *this);
    try {
      for (;;) partita_.gioca_mano();
    } catch (const Basta&) {
    }
  }
  void su(const FineGiocata&) override { prendi(Momento::giocata); }
  void su(const ProssimaMano&) override { prendi(Momento::tra_mani); }

  std::vector<PartitaSalvata> salvate;

 private:
  struct Basta {};
  void prendi(Momento m) {
    salvate.push_back(partita_.salvataggio.partita(m));
    if (salvate.size() == quante_) throw Basta{};
  }
  prova::PartitaSimulata partita_;
  std::size_t quante_;
};

TEST(RipresaUccisa, KilledAtAnyMomentTheFileIsTheLastSaveOrTheOneBeingMade) {
  const long uccisioni = prova::uccisioni_richieste();
  std::mt19937_64 gen(29);
  std::uniform_int_distribution<int> microsecondi(0, 6000);
  long nessuna = 0, in_corso = 0, riprese = 0, giri = 0;
  for (; giri < uccisioni && !::testing::Test::HasFailure(); ++giri) {
    SCOPED_TRACE("kill " + std::to_string(giri));
    CartellaProva cartella;
    const long riportata =
        scrivi_e_uccidi(cartella.percorso, giri, std::chrono::microseconds(microsecondi(gen)));
    ASSERT_GE(riportata, -1) << "the writer did not start";
    const std::optional<PartitaSalvata> letta = carica_partita(cartella.file(FILE_PARTITA));
    EXPECT_FALSE(cartella.c_e(FILE_PARTITA + std::string(SUFFISSO_GUASTO))) << "a damaged file";
    if (!letta) {
      EXPECT_EQ(riportata, -1) << "a save reported is missing";
      ++nessuna;
      continue;
    }
    const Attese attese(giri, riportata + 2);
    const long n = static_cast<long>(attese.salvate.size());
    const bool ultima = riportata >= 0 && riportata < n && *letta == attese.salvate[riportata];
    const bool prossima = riportata + 1 < n && *letta == attese.salvate[riportata + 1];
    ASSERT_TRUE(ultima || prossima) << "save " << riportata << " reported";
    in_corso += prossima && !ultima;

    if (letta->momento != Momento::giocata) continue;
    prova::PartitaSimulata ripresa(prova::variante_di(giri), 1, "", false);
    ripresa.salvataggio.rimetti_partita(*letta);
    Gioco_Ripreso(ripresa.ctx(), ripresa.salvataggio.carte_scopa());
    std::vector<int> prese(ripresa.ctx().s.carte_prese.begin() + 1,
                           ripresa.ctx().s.carte_prese.end());
    std::sort(prese.begin(), prese.end());
    for (int id = 1; id <= NUM_CARTE; ++id) ASSERT_EQ(prese[id - 1], id);
    ++riprese;
  }
  std::printf(
      "[ uccisioni ] %ld kills; no file yet: %ld; the save being made was whole on disk: %ld;"
      " hands resumed: %ld\n",
      giri, nessuna, in_corso, riprese);
  EXPECT_EQ(giri, uccisioni);
}

}  // namespace
}  // namespace cartavolo
