// SPDX-License-Identifier: GPL-3.0-or-later
// Where the files go when the program's folder cannot be written, and what
// the user is told when a file cannot be written or deleted. The folders are
// really unwritable where it matters: a path through a regular file cannot be
// created even by root.
#include "storage/posizione_file.h"

#include <gtest/gtest.h>

#include "archivio_prova.h"
#include "model/testi.h"
#include "storage/file_testo.h"
#include "storage/grafico_statistiche.h"
#include "ui/menu_opzioni.h"

namespace cartavolo {
namespace {

// In the file bytes below, "\243" is "£" in Windows-1252 (byte A3).

const std::string RECORD_VECCHIO = "\"Player-Maria\24311\2437" + std::string(19, ' ') + "\"\r\n";
const std::string RECORD_NUOVO = "\"Player-Maria\2433\24311" + std::string(19, ' ') + "\"\r\n";

bool inizia_con(const std::string& testo, const std::string& inizio) {
  return testo.compare(0, inizio.size(), inizio) == 0;
}

TEST(PosizioneFile, TheRealProbe) {
  CartellaProva c;
  EXPECT_TRUE(cartella_scrivibile(c.percorso));
  EXPECT_FALSE(cartella_scrivibile(c.file("non-esiste")));
  EXPECT_TRUE(std::filesystem::is_empty(c.percorso));  // the probe leaves nothing behind
}

// The statistics move to the data folder with the records made so far; the
// user is told once, after the first write there.
TEST(PosizioneFile, AnUnwritableProgramFolderMovesTheFilesToTheDataFolder) {
  ArchivioProva a;
  a.programma_scrivibile = false;
  a.programma.scrivi(FILE_STATISTICHE, RECORD_VECCHIO);
  a.programma.scrivi(FILE_IMPOSTAZIONI, " 30 \r\n 0 \r\nAnna\r\n 1 \r\n 0 \r\n 100 \r\n");
  Stato& s = a.ctx.s;
  FinestraHeadless& f = a.ph.finestra;

  // Until the program writes, it reads what lies beside it.
  Set_Read(a.ctx);
  EXPECT_EQ(s.nomi[1], "Anna");
  f.testo(Controllo::text5, "Player");
  s.velocita = 10;
  CMDStat_Click(a.ctx, 2);  // saves the name: the settings' first write
  EXPECT_EQ(f.testo(Controllo::txt_adv),
            "La coppia Player - Maria -  1  partite      VITTORIE 100 %");
  EXPECT_EQ(a.leggi_dati(FILE_IMPOSTAZIONI), " 10 \r\n 0 \r\nPlayer\r\n 1 \r\n 0 \r\n 100 \r\n");
  ASSERT_EQ(f.messaggi.size(), 1u);
  EXPECT_TRUE(inizia_con(f.messaggi[0], testi::CARTELLA_NON_SCRIVIBILE));
  EXPECT_NE(f.messaggi[0].find(std::string("Config.lvt") + testi::SALVATO_IN + a.cartella_dati()),
            std::string::npos);

  s.nomi_coppia[1] = "Player-Maria";
  s.punti_coppia1 = 3;
  s.punti_coppia2 = 11;
  ASSERT_TRUE(registrazione_partita(a.ctx));
  ASSERT_TRUE(registrazione_partita(a.ctx));
  ASSERT_TRUE(Set_Write(a.ctx));
  EXPECT_EQ(a.leggi_dati(FILE_STATISTICHE), RECORD_VECCHIO + RECORD_NUOVO + RECORD_NUOVO);
  ASSERT_EQ(f.messaggi.size(), 2u);  // once more, for the statistics
  EXPECT_NE(f.messaggi[1].find("stat.lvt"), std::string::npos);

  // The files beside the program are left as they were, and no longer read.
  EXPECT_EQ(a.programma.leggi(FILE_STATISTICHE), RECORD_VECCHIO);
  CMDStat_Click(a.ctx, 2);
  EXPECT_EQ(f.testo(Controllo::txt_adv),
            "La coppia Player - Maria -  3  partite      VITTORIE 33 %");
  Contesto dopo(a.piattaforma());
  Set_Read(dopo);
  EXPECT_EQ(dopo.s.velocita, 10);
  EXPECT_EQ(f.messaggi.size(), 2u);
}

// Deleting empties what the program reads: the copy beside the program does
// not come back in place of the deleted one.
TEST(PosizioneFile, DeletingInTheDataFolderLeavesNothingToRead) {
  ArchivioProva a;
  a.programma_scrivibile = false;
  a.programma.scrivi(FILE_STATISTICHE, RECORD_VECCHIO);
  FinestraHeadless& f = a.ph.finestra;
  f.testo(Controllo::text5, "Player");
  ASSERT_TRUE(cancella_statistiche(a.ctx));
  CMDStat_Click(a.ctx, 2);
  EXPECT_EQ(f.testo(Controllo::txt_adv), "La coppia Player - Maria -  0  partite ");
  EXPECT_EQ(a.programma.leggi(FILE_STATISTICHE), RECORD_VECCHIO);
}

TEST(PosizioneFile, WritesThatCannotBeDoneAreReported) {
  ArchivioProva a;
  a.programma_scrivibile = false;
  FinestraHeadless& f = a.ph.finestra;
  a.dati.scrivi("file", "");
  // The data folder lies under a regular file: it cannot be created.
  a.ctx.p.cartella_dati = a.dati.file("file/cartavolo");
  a.ctx.s.nomi[1] = "Player";
  a.ctx.s.nomi_coppia[1] = "Player-Maria";
  EXPECT_FALSE(Set_Write(a.ctx));
  EXPECT_FALSE(registrazione_partita(a.ctx));
  // No data folder at all.
  a.ctx.p.cartella_dati.clear();
  EXPECT_FALSE(Set_Write(a.ctx));
  ASSERT_EQ(f.messaggi.size(), 3u);
  for (const std::string& m : f.messaggi)
    EXPECT_TRUE(inizia_con(m, testi::SALVATAGGIO_FALLITO)) << m;
  EXPECT_TRUE(std::filesystem::is_empty(a.programma.percorso));
}

// The old file stays whole when its replacement cannot be renamed over it,
// and no scratch copy is left behind.
TEST(PosizioneFile, AFailedReplaceKeepsTheOldFile) {
  CartellaProva c;
  std::filesystem::create_directory(c.file("Config.lvt"));
  c.scrivi("Config.lvt/dentro", "x");
  EXPECT_NE(sostituisci_file(c.file("Config.lvt"), "nuovo"), 0);
  EXPECT_EQ(c.leggi("Config.lvt/dentro"), "x");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c.percorso),
                          std::filesystem::directory_iterator()),
            1);
}

// A write killed half-way leaves its scratch copy, the probe its probe file.
// The next write or probe removes those long abandoned; a young one may be
// another copy of the game at work, and anything not named as ours stays.
TEST(PosizioneFile, ScratchFilesLeftByAKilledWriteGoLater) {
  using namespace std::chrono_literals;
  CartellaProva c;
  const struct {
    std::string nome;
    std::filesystem::file_time_type::duration eta;
    bool resta;
  } casi[] = {
      {"Config.lvt.tmp-a1B2c3", 11min, false},  {".cartavolo-prova-Xy9z0Q", 1h, false},
      {"Config.lvt.tmp-d4E5f6", 2min, true},    {".cartavolo-prova-Rt5u6V", 0min, true},
      {"Config.lvt.tmp-lungo77", 1h, true},     {"Config.lvt.tmp-abc", 1h, true},
      {"Statistiche.lvt.tmp-a1B2c3", 1h, true}, {"Config.lvt", 1h, true},
  };
  const auto ora = std::filesystem::file_time_type::clock::now();
  for (const auto& k : casi) {
    c.scrivi(k.nome, "vecchio");
    std::filesystem::last_write_time(c.file(k.nome), ora - k.eta);
  }
  std::filesystem::create_directory(c.file("Config.lvt.tmp-cartel"));
  std::filesystem::last_write_time(c.file("Config.lvt.tmp-cartel"), ora - 1h);

  ASSERT_EQ(sostituisci_file(c.file("Config.lvt"), "nuovo"), 0);
  ASSERT_TRUE(cartella_scrivibile(c.percorso));
  for (const auto& k : casi) EXPECT_EQ(c.c_e(k.nome), k.resta) << k.nome;
  EXPECT_TRUE(c.c_e("Config.lvt.tmp-cartel"));
  EXPECT_EQ(c.leggi("Config.lvt"), "nuovo");
}

TEST(PosizioneFile, DeletingTheStatistics) {
  struct Caso {
    Risposta risposta;
    bool cancellato;
  };
  for (const Caso& c :
       {Caso{Risposta::si, true}, Caso{Risposta::no, false}, Caso{Risposta::annulla, false}}) {
    ArchivioProva a;
    a.programma.scrivi(FILE_STATISTICHE, RECORD_VECCHIO);
    a.ph.finestra.risposta = c.risposta;
    cancella_statistiche_Click(a.ctx);
    ASSERT_EQ(a.ph.finestra.domande.size(), 1u);
    EXPECT_EQ(a.ph.finestra.domande[0], testi::DOMANDA_CANCELLA);
    EXPECT_EQ(a.ph.finestra.titoli[0], testi::TITOLO_CANCELLA);
    EXPECT_EQ(a.programma.c_e(FILE_STATISTICHE), !c.cancellato);
    if (!c.cancellato) {
      EXPECT_EQ(a.programma.leggi(FILE_STATISTICHE), RECORD_VECCHIO);
    }
    // Deleting a file that is not there says nothing.
    cancella_statistiche_Click(a.ctx);
    EXPECT_TRUE(a.ph.finestra.messaggi.empty());
  }
}

TEST(PosizioneFile, AFailedDeleteIsReported) {
  ArchivioProva a;
  std::filesystem::create_directory(a.programma.file(FILE_STATISTICHE));
  a.programma.scrivi("stat.lvt/dentro", "x");
  cancella_statistiche_Click(a.ctx);
  ASSERT_EQ(a.ph.finestra.messaggi.size(), 1u);
  EXPECT_TRUE(inizia_con(a.ph.finestra.messaggi[0], testi::CANCELLAZIONE_FALLITA));
}

}  // namespace
}  // namespace cartavolo
