// SPDX-License-Identifier: GPL-3.0-or-later
// The hand's log: over whole simulated hands it holds, line for line, what
// the screen reader was told of the hand in course and of the one before.
#include "table/cronologia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/simulazione.h"
#include "table/annunci.h"

namespace cartavolo {
namespace {

// Hands the announcer only the events the log keeps: a hand's start, the
// plays and the collection.
class SoloGiocate : public Ascoltatore {
 public:
  explicit SoloGiocate(Annunciatore& a) : a_(a) {}
  void su(const InizioMano& e) override { a_.su(e); }
  void su(const FineGiocata& e) override { a_.su(e); }
  void su(const RaccoltaFinale& e) override { a_.su(e); }

 private:
  Annunciatore& a_;
};

TEST(Cronologia, HoldsTheAnnouncementsOfThisHandAndThePreviousOne) {
  for (int variante : {0, 2}) {
    SCOPED_TRACE(variante);
    ImpostazioniSim imp;
    imp.variante = variante;
    imp.estrazioni = std::make_unique<CasualeSeme>(11 + variante);
    imp.casuale_mazzo = std::make_unique<CasualeSeme>(12 + variante);
    Simulazione sim(std::move(imp));
    Contesto& ctx = sim.contesto();

    // The announcements, hand by hand.
    std::vector<std::vector<std::string>> mani;
    Annunciatore annunciatore(ctx.s, [&mani](const std::string& t) { mani.back().push_back(t); });
    struct NuovaMano : Ascoltatore {
      std::vector<std::vector<std::string>>& mani;
      explicit NuovaMano(std::vector<std::vector<std::string>>& m) : mani(m) {}
      void su(const InizioMano&) override { mani.emplace_back(); }
    } nuova_mano(mani);
    SoloGiocate filtro(annunciatore);
    Iscrizione prima(ctx.eventi, nuova_mano), seconda(ctx.eventi, filtro);

    Cronologia cronologia(ctx.s);
    int cambi = 0;
    cronologia.al_cambio = [&cambi] { ++cambi; };
    Iscrizione terza(ctx.eventi, cronologia);

    long prima_del_precedente = 0;
    for (int mano = 0; mano < 4; ++mano) {
      sim.gioca_mano();
      ASSERT_EQ(mani.size(), static_cast<std::size_t>(mano + 1));
      // The start, a line a play, at most one collection.
      const std::size_t giocate = variante == 0 ? 36 : 40;
      EXPECT_GE(mani.back().size(), 1 + giocate);
      EXPECT_LE(mani.back().size(), 2 + giocate);
      std::vector<std::string> attese;
      if (mano > 0) attese = mani[static_cast<std::size_t>(mano - 1)];
      attese.insert(attese.end(), mani.back().begin(), mani.back().end());
      EXPECT_EQ(cronologia.righe(), attese) << "hand " << mano + 1;
      if (mano > 1) prima_del_precedente += static_cast<long>(mani[static_cast<std::size_t>(mano - 2)].size());
      EXPECT_EQ(cronologia.tolte(), prima_del_precedente);
    }
    long tutte = 0;
    for (const auto& m : mani) tutte += static_cast<long>(m.size());
    EXPECT_EQ(cambi, tutte);
  }
}

TEST(Cronologia, ACollectionFromABareTableAddsNoLine) {
  Stato s;
  s.nomi = {"", "Ugo", "Matteo", "Maria", "Carlo"};
  Cronologia cronologia(s);
  int cambi = 0;
  cronologia.al_cambio = [&cambi] { ++cambi; };
  cronologia.su(InizioMano{1, 4, 1, {}});
  cronologia.su(RaccoltaFinale{2, {}});
  cronologia.su(RaccoltaFinale{2, {5}});
  EXPECT_EQ(cronologia.righe(), (std::vector<std::string>{
                                    "Mano 1: tocca a te",
                                    "Matteo prende le carte rimaste: Cinque di Denari"}));
  EXPECT_EQ(cambi, 2);
}

}  // namespace
}  // namespace cartavolo
