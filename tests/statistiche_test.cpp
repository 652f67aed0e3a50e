// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/statistiche.h"

#include <gtest/gtest.h>

#include <sstream>

#include "archivio_prova.h"
#include "model/testi.h"
#include "storage/grafico_statistiche.h"
#include "model/colori.h"

namespace cartavolo {
namespace {

// In the file bytes below, "\243" is "£" in Windows-1252 (byte A3).

// A record line as the file holds it: the field quoted, then CR LF.
std::string riga(const std::string& campo) {
  std::string c = campo;
  c.resize(LUNGHEZZA_RECORD, ' ');
  return "\"" + c + "\"\r\n";
}

Conteggio conta(const std::string& byte, const std::string& chiave) {
  std::istringstream in(byte);
  return conta_partite(in, chiave);
}

TEST(Statistiche, TheRecordOfAClosedMatchByteForByte) {
  ArchivioProva a;
  Stato& s = a.ctx.s;
  s.nomi_coppia[1] = "Player-Maria";
  s.punti_coppia1 = 11;
  s.punti_coppia2 = 7;
  ASSERT_TRUE(registrazione_partita(a.ctx));
  const std::string primo = "\"Player-Maria\24311\2437" + std::string(19, ' ') + "\"\r\n";
  ASSERT_EQ(primo.size(), 40u);
  EXPECT_EQ(a.programma.leggi(FILE_STATISTICHE), primo);

  // The next match is appended; a label past 36 characters is cut.
  s.nomi_coppia[1] = "Zoë-Lu-Carlo";
  s.punti_coppia1 = 121;
  s.punti_coppia2 = 100;
  ASSERT_TRUE(registrazione_partita(a.ctx));
  EXPECT_EQ(a.programma.leggi(FILE_STATISTICHE),
            primo + "\"Zo\xEB-Lu-Carlo\243121\243100" + std::string(16, ' ') + "\"\r\n");
  s.nomi_coppia[1] = std::string(40, 'x');
  EXPECT_EQ(registrazione_prepara_stringa(s), std::string(36, 'x'));
  EXPECT_TRUE(a.ph.finestra.messaggi.empty());
}

TEST(Statistiche, ALabelThatCannotBeStoredIsReportedNotWritten) {
  for (const char* etichetta : {"Łukas-Maria", "An\"na-Maria", "An\r\nna-Maria"}) {
    ArchivioProva a;
    a.ctx.s.nomi_coppia[1] = etichetta;
    EXPECT_FALSE(registrazione_partita(a.ctx));
    EXPECT_FALSE(a.programma.c_e(FILE_STATISTICHE));
    EXPECT_EQ(a.ph.finestra.messaggi.size(), 1u);
  }
}

// A file whose last line was cut short gets its line end first, so the
// new record stands on a line of its own and still counts.
TEST(Statistiche, ARecordIsNeverGluedToADamagedLine) {
  struct Caso {
    std::string danneggiata, giunta;
  };
  const Caso casi[] = {{"\"Player-Maria\24311\243", "\r\n"}, {"\"Player-Maria\r", "\n"}};
  for (const Caso& c : casi) {
    ArchivioProva a;
    const std::string prima = riga("Player-Maria\2433\24311") + c.danneggiata;
    a.programma.scrivi(FILE_STATISTICHE, prima);
    a.ctx.s.nomi_coppia[1] = "Player-Maria";
    a.ctx.s.punti_coppia1 = 11;
    ASSERT_TRUE(registrazione_partita(a.ctx));
    const std::string byte = a.programma.leggi(FILE_STATISTICHE);
    EXPECT_EQ(byte, prima + c.giunta + riga("Player-Maria\24311\2430"));
    const Conteggio n = conta(byte, "Player-Maria");
    EXPECT_EQ(n.vittorie, 1);
    EXPECT_EQ(n.altre, 1);
  }
}

TEST(Statistiche, ParsingARecordField) {
  struct Caso {
    std::string campo;
    bool valido;
    long long uno = 0, due = 0;
  };
  const Caso casi[] = {
      {"Player-Maria\24311\2437" + std::string(19, ' '), true, 11, 7},
      {"Player-Maria\2437\24311", true, 7, 11},
      {"A\243121\243100   ", true, 121, 100},  // read whole, not as 12 and 10
      {"\2431\2432", true, 1, 2},              // an empty label, for nobody
      {"Player-Maria 11 7", false},
      {"Player-Maria\24311", false},
      {"A\2431x\2432", false},
      {"A\243\2432", false},
      {"A\2431\243", false},
      {"A\2431\2432x", false},
      {"A\2431\2432 x", false},
      {"A\2431\243 2", false},
      {"A\243-1\2432", false},
      {"A\243+1\2432", false},
      {"A\2431234567890\2431", false},
      {"", false},
  };
  for (const Caso& c : casi) {
    const std::optional<Record> r = statistiche_separa_stringa(c.campo);
    ASSERT_EQ(r.has_value(), c.valido) << c.campo;
    if (!r) continue;
    EXPECT_EQ(r->punti_coppia1, c.uno) << c.campo;
    EXPECT_EQ(r->punti_coppia2, c.due) << c.campo;
  }
}

// Wins are the matches team 1 ended ahead; equal totals count as others.
// Malformed lines count for nobody and the lines after them still count.
TEST(Statistiche, CountingAFileWithBadLinesAmongTheRecords) {
  std::string spazzatura;
  for (int i = 1; i < 300; ++i) spazzatura += static_cast<char>(i * 31 % 256);
  const std::string file = riga("Player-Maria\24311\2437") +  // won
                           riga("Player-Maria\2437\24311") +  // lost
                           "Player-Maria no pound sign\r\n" +
                           riga("Player-Maria\24311\24311") +                      // equal
                           "\"Player-Maria\24311\r\n" +                            // one pound sign
                           spazzatura + "\r\n" + riga("Player-Maria\2430\2430") +  // unfinished
                           "\r\n" +                                                // empty
                           "\"Player-Maria\243" + std::string(10 << 20, '1') + "\2430\"\r\n" +
                           "\"Player-Maria\24311\2432\r\n" +     // no closing quote
                           riga("Player-Maria\243121\243100") +  // won
                           riga("Anna-Maria\24311\2430") + riga("Player-Matteo\24311\2430") +
                           "Player-Maria\24311\2433";  // unquoted, no line end: still a record
  const Conteggio player = conta(file, "Player-Maria");
  EXPECT_EQ(player.vittorie, 3);
  EXPECT_EQ(player.altre, 3);
  const Conteggio anna = conta(file, "Anna-Maria");
  EXPECT_EQ(anna.vittorie, 1);
  EXPECT_EQ(anna.altre, 0);
  EXPECT_EQ(conta(file, "Player-Carlo").vittorie + conta(file, "Player-Carlo").altre, 0);
}

TEST(Grafico, TextAndBarTops) {
  struct Caso {
    long long vittorie, altre;
    std::string testo;
    int top_rossa, top_verde;
  };
  const std::string coppia = "La coppia Player - Matteo -  ";
  const Caso casi[] = {
      {3, 1, coppia + "4  partite      VITTORIE 75 %", 660, 1980},
      {1, 2, coppia + "3  partite      VITTORIE 33 %", 1760, 880},
      {3, 2, coppia + "5  partite      VITTORIE 60 %", 1056, 1584},
      {0, 0, coppia + "0  partite ", 2640, 2640},
      {0, 4, coppia + "4  partite      VITTORIE 0 %", 2640, 0},
  };
  for (const Caso& c : casi) {
    const Grafico g = grafico_statistiche("Player - Matteo", {c.vittorie, c.altre});
    EXPECT_EQ(g.testo, c.testo);
    EXPECT_EQ(g.top_rossa, c.top_rossa) << c.testo;
    EXPECT_EQ(g.top_verde, c.top_verde) << c.testo;
  }
}

class BottoniStatistiche : public ::testing::Test {
 protected:
  void SetUp() override {
    a.programma.scrivi(FILE_STATISTICHE,
                       riga("Player-Matteo\24311\2437") + riga("Player-Matteo\24311\2439") +
                           riga("Player-Matteo\2433\24311") + riga("Player-Matteo\24311\2430") +
                           riga("Anna-Matteo\2432\24311") + riga("An-na-Carlo\24311\2432"));
    f.testo(Controllo::text5, "Player");
    for (Controllo c : {Controllo::adv, Controllo::pl_adv, Controllo::txt_english})
      f.visibile(c, true);
    f.testo(Controllo::txt_adv, "profilo");
    f.colore(Controllo::txt_adv, colori::riquadro_adv);
    impostazioni_in_stato(a.ctx, Impostazioni{});
  }

  ArchivioProva a;
  FinestraHeadless& f = a.ph.finestra;
};

TEST_F(BottoniStatistiche, TheChartOfThreeWinsInFour) {
  a.ctx.s.punti_coppia1 = 5;  // the parse leaves the match totals alone
  a.ctx.s.velocita = 30;
  CMDStat_Click(a.ctx, 1);
  EXPECT_EQ(f.testo(Controllo::txt_adv),
            "La coppia Player - Matteo -  4  partite      VITTORIE 75 %");
  EXPECT_EQ(f.barre.top_rossa, 660);
  EXPECT_EQ(f.barre.top_verde, 1980);
  EXPECT_TRUE(f.barre.visibili);
  EXPECT_EQ(f.colore(Controllo::txt_adv), colori::riquadro_grafico);
  EXPECT_EQ(f.colore(Controllo::frame_adv), colori::riquadro_grafico);
  for (Controllo c : {Controllo::adv, Controllo::pl_adv, Controllo::txt_english})
    EXPECT_FALSE(f.visibile(c));
  EXPECT_EQ(a.ctx.s.punti_coppia1, 5);
  // The name in the box was taken and saved, and the labels rebuilt.
  EXPECT_EQ(a.ctx.s.abbinamenti[3], "Player - Carlo");
  EXPECT_EQ(a.programma.leggi(FILE_IMPOSTAZIONI),
            " 30 \r\n 0 \r\nPlayer\r\n 1 \r\n 0 \r\n 100 \r\n");
}

// Records count for the name at the time of the match only.
TEST_F(BottoniStatistiche, AKeyMatchesOnlyForTheCurrentName) {
  f.testo(Controllo::text5, "Anna");
  CMDStat_Click(a.ctx, 1);
  EXPECT_EQ(f.testo(Controllo::txt_adv), "La coppia Anna - Matteo -  1  partite      VITTORIE 0 %");
  EXPECT_EQ(f.barre.top_rossa, 2640);
  EXPECT_EQ(f.barre.top_verde, 0);
  EXPECT_EQ(a.ctx.s.nomi[1], "Anna");

  // No record with Maria: no percentage, both bars at zero height.
  CMDStat_Click(a.ctx, 2);
  EXPECT_EQ(f.testo(Controllo::txt_adv), "La coppia Anna - Maria -  0  partite ");
  EXPECT_EQ(f.barre.top_rossa, 2640);
  EXPECT_EQ(f.barre.top_verde, 2640);
  EXPECT_TRUE(f.barre.visibili);

  // A hyphen in the name does not hide the partner.
  f.testo(Controllo::text5, "An-na");
  CMDStat_Click(a.ctx, 3);
  EXPECT_EQ(f.testo(Controllo::txt_adv),
            "La coppia An-na - Carlo -  1  partite      VITTORIE 100 %");
  EXPECT_EQ(f.barre.top_rossa, 0);
}

// The box is held to the rules of Enter in it: a name Enter would refuse is
// neither taken nor saved, and the chart is the one of the name in force.
TEST_F(BottoniStatistiche, ANameTheBoxWouldRefuseIsNotTakenNorSaved) {
  a.ctx.s.nomi[1] = "Anna";
  ASSERT_TRUE(Set_Write(a.ctx));
  const std::string impostazioni = a.programma.leggi(FILE_IMPOSTAZIONI);
  const std::string grafico_anna = "La coppia Anna - Matteo -  1  partite      VITTORIE 0 %";
  for (const char* nome : {"Bob", "Mariax", "", "Carlo", "An,na"}) {
    SCOPED_TRACE(std::string("\"") + nome + "\"");
    const int beep = f.beep_suonati;
    f.testo(Controllo::text5, nome);
    f.testo(Controllo::txt_adv, "profilo");
    CMDStat_Click(a.ctx, 1);
    EXPECT_EQ(f.beep_suonati, beep + 1);
    EXPECT_EQ(a.ctx.s.nomi[1], "Anna");
    EXPECT_EQ(a.programma.leggi(FILE_IMPOSTAZIONI), impostazioni);
    EXPECT_EQ(f.testo(Controllo::text5), nome);
    EXPECT_EQ(a.ctx.s.abbinamenti[1], "Anna - Matteo");
    EXPECT_EQ(f.testo(Controllo::txt_adv), grafico_anna);
  }

  const int beep = f.beep_suonati;
  f.testo(Controllo::text5, "Player");
  CMDStat_Click(a.ctx, 1);
  EXPECT_EQ(f.beep_suonati, beep);
  EXPECT_EQ(a.ctx.s.nomi[1], "Player");
  EXPECT_EQ(a.programma.leggi(FILE_IMPOSTAZIONI),
            " 20 \r\n 0 \r\nPlayer\r\n 1 \r\n 0 \r\n 100 \r\n");
  EXPECT_EQ(f.testo(Controllo::txt_adv),
            "La coppia Player - Matteo -  4  partite      VITTORIE 75 %");
}

// No file, or one that cannot be read (a folder in its place).
TEST_F(BottoniStatistiche, WithoutAReadableFileTheTextBoxIsOnlyCleared) {
  std::filesystem::remove(a.programma.file(FILE_STATISTICHE));
  for (int volta = 0; volta < 2; ++volta) {
    f.testo(Controllo::txt_adv, "profilo");
    CMDStat_Click(a.ctx, 2);
    EXPECT_EQ(f.testo(Controllo::txt_adv), "");
    EXPECT_FALSE(f.barre.visibili);
    EXPECT_EQ(f.colore(Controllo::txt_adv), colori::riquadro_adv);
    std::filesystem::create_directory(a.programma.file(FILE_STATISTICHE));
  }
}

TEST_F(BottoniStatistiche, TheHintOverTheButtons) {
  f.visibile(Controllo::adv, false);
  Leggi_Abbinamenti(a.ctx);  // an empty name: " - Matteo"
  CMDStat_MouseMove(a.ctx, 1);
  EXPECT_TRUE(f.visibile(Controllo::adv));
  EXPECT_EQ(f.testo(Controllo::adv), testi::LINEA_ROSSA);
  a.ctx.s.nomi[1] = "Tu";
  Leggi_Abbinamenti(a.ctx);
  CMDStat_MouseMove(a.ctx, 2);
  EXPECT_EQ(f.testo(Controllo::adv), testi::DIGITA_NOME);
}

}  // namespace
}  // namespace cartavolo
