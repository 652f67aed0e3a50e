// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/impostazioni.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "archivio_prova.h"
#include "game/partita.h"
#include "storage/formato_lvt.h"
#include "ui/menu_opzioni.h"
#include "ui/musica.h"

namespace cartavolo {

// When an EXPECT_EQ on Impostazioni fails, gtest prints through this overload. It shows the six
// fields joined by bars, in the order the settings file stores them.
void PrintTo(const Impostazioni& v, std::ostream* o) {
  *o << v.velocita << "|" << v.musica << "|" << v.nome << "|" << v.tipo_partita << "|"
     << v.tipo_gioco << "|" << v.scala_percento;
}

namespace {

// These are the exact bytes of the default settings: six CRLF-ended lines, with each number padded
// the way numero_stampato pads it and the name written bare. Whole files are compared against this
// string, so it must change whenever the print convention does.
const std::string PREDEFINITO = " 20 \r\n 0 \r\nPlayer\r\n 1 \r\n 0 \r\n 100 \r\n";

// Runs a byte string through leggi_impostazioni without touching the disk, so each corrupt case
// can be checked on every field.
Impostazioni leggi(const std::string& byte) {
  std::istringstream in(byte);
  return leggi_impostazioni(in);
}

// Starts from the defaults and applies the lambda, so each expected case names only the fields
// that differ from the defaults.
Impostazioni con(std::function<void(Impostazioni&)> modifica) {
  Impostazioni v;
  modifica(v);
  return v;
}

// A positive number gets a leading space where a sign would go, so -3 prints as "-3 " with no
// leading space. A zero integer part is dropped, so 0.5 prints as " .5 ".
TEST(FormatoLvt, NumbersInThePrintConventionAndTheirReading) {
  EXPECT_EQ(numero_stampato(20), " 20 ");
  EXPECT_EQ(numero_stampato(0), " 0 ");
  EXPECT_EQ(numero_stampato(101), " 101 ");
  EXPECT_EQ(numero_stampato(87.5f), " 87.5 ");
  EXPECT_EQ(numero_stampato(133.3333f), " 133.3333 ");
  EXPECT_EQ(numero_stampato(-3), "-3 ");
  EXPECT_EQ(numero_stampato(0.5f), " .5 ");

  struct Caso {
    const char* riga;
    std::optional<double> valore;
  };
  // A comma or space after the digits ends the number, so "20,5" gives 20. Letters glued to
  // digits, hex, NaN, infinity, an overflowing exponent and a lone sign, point or exponent all
  // give nullopt.
  const Caso casi[] = {
      {" 20 ", 20},
      {"20,5", 20},
      {"  -3 ", -3},
      {" .5 ", 0.5},
      {"+7", 7},
      {"1e2", 100},
      {"87.5 x", 87.5},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"abc", std::nullopt},
      {" NaN ", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"-Infinity", std::nullopt},
      {"1e999", std::nullopt},
      {"0x14", std::nullopt},
      {"20abc", std::nullopt},
      {"- 5", std::nullopt},
      {".", std::nullopt},
      {"1e", std::nullopt},
  };
  // The quoted row is streamed after the check so a failure names its case.
  for (const Caso& c : casi) EXPECT_EQ(leggi_numero(c.riga), c.valore) << '"' << c.riga << '"';

  // An unquoted name loses its leading spaces and ends at a comma. A quoted name keeps its comma.
  // A quote that is never closed gives nullopt.
  EXPECT_EQ(leggi_testo("  Anna,x"), "Anna");
  EXPECT_EQ(leggi_testo("\"A,b\" resto"), "A,b");
  EXPECT_EQ(leggi_testo("\"Anna"), std::nullopt);
}

TEST(Impostazioni, TheFileTheProgramWritesByteForByte) {
  ArchivioProva a;
  impostazioni_predefinite(a.ctx);
  ASSERT_TRUE(Set_Write(a.ctx));
  EXPECT_EQ(a.programma.leggi(FILE_IMPOSTAZIONI), PREDEFINITO);
  // Nothing else is left in the folder (the new file was renamed into place).
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(a.programma.percorso),
                          std::filesystem::directory_iterator()),
            1);
  // A successful write raises no message.
  EXPECT_TRUE(a.ph.finestra.messaggi.empty());
}

TEST(Impostazioni, WhatTheProgramWritesReadsBackAndIsWrittenAgainTheSame) {
  const Impostazioni casi[] = {
      Impostazioni{},
      {10, 17, "Zoë-Lu", 2, 2, 87.5},
      {30, 101, "anna", 1, 0, 133.3333f},
      {20, 3, "Player", 2, 0, 25},
      {20, 0, "Bé€ta", 1, 2, 200},
  };
  // Each case is written, read into a fresh Contesto over the same platform, then written again.
  // The second file must equal the first, so non-ASCII names and scales such as 133.3333 survive
  // the round trip.
  for (const Impostazioni& v : casi) {
    ArchivioProva a;
    impostazioni_in_stato(a.ctx, v);
    ASSERT_TRUE(Set_Write(a.ctx));
    const std::string scritto = a.programma.leggi(FILE_IMPOSTAZIONI);

    Contesto letto(a.piattaforma());
    Set_Read(letto);
    const Stato& s = letto.s;
    EXPECT_EQ(s.velocita, v.velocita);
    EXPECT_EQ(s.musica, v.musica);
    EXPECT_EQ(s.scelta_musica, v.musica);
    EXPECT_EQ(s.nomi[1], v.nome);
    // Reading also puts the name into the text5 control, not only into the state.
    EXPECT_EQ(a.ph.finestra.testo(Controllo::text5), v.nome);
    EXPECT_EQ(s.tipo_partita, v.tipo_partita);
    EXPECT_EQ(s.tipo_gioco, v.tipo_gioco);
    // The file holds the scale as a percentage and the state holds it as a fraction, so 87.5 reads
    // back as 0.875.
    EXPECT_FLOAT_EQ(s.scala_carte * 100, v.scala_percento);
    ASSERT_TRUE(Set_Write(letto));
    EXPECT_EQ(a.programma.leggi(FILE_IMPOSTAZIONI), scritto) << testing::PrintToString(v);
  }
}

TEST(Impostazioni, AFileWrittenByHandToTheFormatReadsBack) {
  ArchivioProva a;
  // Every field here is off its default, so each check proves the field was actually read; 150
  // becomes a scale of 1.5.
  a.programma.scrivi(FILE_IMPOSTAZIONI, " 30 \r\n 101 \r\nAnna\r\n 2 \r\n 2 \r\n 150 \r\n");
  Set_Read(a.ctx);
  const Stato& s = a.ctx.s;
  EXPECT_EQ(s.velocita, 30);
  EXPECT_EQ(s.musica, 101);
  EXPECT_EQ(s.nomi[1], "Anna");
  EXPECT_EQ(s.tipo_partita, 2);
  EXPECT_EQ(s.tipo_gioco, 2);
  EXPECT_DOUBLE_EQ(s.scala_carte, 1.5);
  EXPECT_EQ(a.ph.finestra.testo(Controllo::text5), "Anna");
}

TEST(Impostazioni, CorruptAndHostileFilesGiveSaneValues) {
  std::string spazzatura;
  // This builds 4096 deterministic bytes by stepping through byte values as i*7919 mod 256.
  for (int i = 0; i < 4096; ++i) spazzatura += static_cast<char>((i * 7919) % 256);
  struct Caso {
    const char* nome;
    std::string byte;
    Impostazioni atteso;
  };
  // A field that fails to parse or is not an allowed choice falls back to its default, and the
  // lines after it are still read by position. For example, in "not valid choices", 25, 18, 3, 1
  // and 24.9 all fall back to defaults and only "Anna" survives.
  const Caso casi[] = {
      {"empty", "", {}},
      {"binary garbage", spazzatura, {}},
      {"a 10 MB first line, the others still read",
       std::string(10 << 20, '7') + "\r\n 5 \r\nAnna\r\n 2 \r\n 2 \r\n 50 \r\n",
       {20, 5, "Anna", 2, 2, 50}},
      {"missing lines", " 30 \r\n 5 \r\n", con([](Impostazioni& v) {
         v.velocita = 30;
         v.musica = 5;
       })},
      {"negative and huge numbers",
       "-20\r\n 99999999999999999999 \r\nAnna\r\n-1\r\n 1e308 \r\n-100\r\n",
       con([](Impostazioni& v) { v.nome = "Anna"; })},
      {"NaN and infinity", " NaN \r\n inf \r\nAnna\r\n nan \r\n -inf \r\n NaN \r\n",
       con([](Impostazioni& v) { v.nome = "Anna"; })},
      {"not valid choices", " 25 \r\n 18 \r\nAnna\r\n 3 \r\n 1 \r\n 24.9 \r\n",
       con([](Impostazioni& v) { v.nome = "Anna"; })},
      {"fractions where whole numbers belong",
       " 20.5 \r\n 1.5 \r\nAnna\r\n 1.5 \r\n 0 \r\n 200.1 \r\n",
       con([](Impostazioni& v) { v.nome = "Anna"; })},
      {"a name with bytes the code page leaves undefined", " 10 \r\n 0 \r\nAn\x81na\r\n 2 \r\n",
       con([](Impostazioni& v) {
         v.velocita = 10;
         v.tipo_partita = 2;
       })},
      {"names the box refuses", " 10 \r\n 0 \r\nMarian\r\n",
       con([](Impostazioni& v) { v.velocita = 10; })},
      {"a short name", " 10 \r\n 0 \r\nAnn\r\n", con([](Impostazioni& v) { v.velocita = 10; })},
      {"a quoted name, LF line ends, the Windows-1252 name read as such",
       " 30\n 2\n\"J\xE9r\xF4me\"\n 1\n 0\n 100\n", con([](Impostazioni& v) {
         v.velocita = 30;
         v.musica = 2;
         v.nome = "Jérôme";
       })},
      {"a comma ends the name", " 30 \r\n 0 \r\nAnna,Maria\r\n", con([](Impostazioni& v) {
         v.velocita = 30;
         v.nome = "Anna";
       })},
      {"a bad line does not shift the next", "\r\n\r\nAnna\r\n 2 \r\n", con([](Impostazioni& v) {
         v.nome = "Anna";
         v.tipo_partita = 2;
       })},
  };
  // Each case goes both through the string reader and through Set_Read on a real file, and the two
  // must agree on speed and name.
  for (const Caso& c : casi) {
    EXPECT_EQ(leggi(c.byte), c.atteso) << c.nome;
    // The same through the file, as start-up reads it.
    ArchivioProva a;
    a.programma.scrivi(FILE_IMPOSTAZIONI, c.byte);
    Set_Read(a.ctx);
    EXPECT_EQ(a.ctx.s.velocita, c.atteso.velocita) << c.nome;
    EXPECT_EQ(a.ctx.s.nomi[1], c.atteso.nome) << c.nome;
  }
}

TEST(Impostazioni, AMissingOrUnreadableFileGivesTheDefaults) {
  // The second pass puts a directory where the file should be, so opening it fails without the
  // file being absent.
  for (bool cartella_al_posto_del_file : {false, true}) {
    ArchivioProva a;
    if (cartella_al_posto_del_file)
      std::filesystem::create_directory(a.programma.file(FILE_IMPOSTAZIONI));
    // Speed is moved off its default first, so the check below proves that Set_Read assigned the
    // default.
    a.ctx.s.velocita = 0;
    Set_Read(a.ctx);
    const Stato& s = a.ctx.s;
    EXPECT_EQ(s.velocita, 20);
    EXPECT_EQ(s.musica, 0);
    EXPECT_EQ(s.nomi[1], "Player");
    EXPECT_EQ(s.tipo_partita, 1);
    EXPECT_EQ(s.tipo_gioco, 0);
    EXPECT_EQ(s.scala_carte, 1);
  }
}

// A player that plays whatever it is given, and a music menu that only keeps
// its "MODO SEQUENZIALE" mark.
struct LettoreMuto : LettoreMusica {
  bool apri(const std::string&) override { return true; }
  bool suona() override { return true; }
  void chiudi() override {}
};
struct MenuMuto : MenuMusica {
  void canzoni(const std::vector<std::string>&) override {}
  void spunta_canzone(int, bool) override {}
  void spunta_nessuna(bool) override {}
  // Only the sequential mark is stored, because it is the one menu state this test reads back.
  void spunta_sequenziale(bool si) override { sequenziale = si; }
  bool sequenziale_spuntata() const override { return sequenziale; }
  void abilita_sequenziale(bool) override {}
  bool sequenziale = false;
};

// The music line keeps the user's last music command, whatever musica holds
// while the music plays: a single song leaves musica at 0, the sequence counts
// the song playing in it.
TEST(Impostazioni, TheMusicLineKeepsTheLastMusicCommand) {
  ArchivioProva a;
  std::filesystem::create_directory(a.programma.file("music"));
  for (const char* brano : {"a.mid", "b.mid", "c.mid"})
    a.programma.scrivi(std::string("music/") + brano, std::string(100, 'M'));
  a.programma.scrivi(FILE_IMPOSTAZIONI, " 20 \r\n 3 \r\nPlayer\r\n 1 \r\n 0 \r\n 100 \r\n");
  LettoreMuto lettore;
  MenuMuto menu;
  Musica musica(a.ctx, lettore, menu);
  // Every music command saves through salva_scelta_musica, so the file changes as soon as a
  // command is given.
  musica.scrivi_impostazioni = [&a] { salva_scelta_musica(a.ctx); };
  musica.riempi_menu(a.programma.file("music"));
  // Returns the second line of the file, between the first and second CRLF.
  auto riga_musica = [&a] {
    const std::string file = a.programma.leggi(FILE_IMPOSTAZIONI);
    const std::size_t inizio = file.find("\r\n") + 2;
    return file.substr(inizio, file.find("\r\n", inizio) - inizio);
  };

  Set_Read(a.ctx);
  // The file says 3, yet musica reads 0 once playback starts. A save triggered by a speed change
  // still writes " 3 ", the stored choice rather than the live value.
  musica.avvia();
  ASSERT_EQ(a.ctx.s.musica, 0);
  velocita_gioco_Click(a.ctx, 3);
  EXPECT_EQ(riga_musica(), " 3 ");

  musica.all_Click();
  EXPECT_EQ(riga_musica(), " 101 ");
  // Two natural song ends advance the sequence until musica counts 3. The save triggered by
  // menu_score_Click still writes " 101 ".
  lettore.al_termine(FINE_NATURALE);
  lettore.al_termine(FINE_NATURALE);
  ASSERT_EQ(a.ctx.s.musica, 3);  // the third song of the sequence plays
  menu_score_Click(a.ctx, 2);
  EXPECT_EQ(riga_musica(), " 101 ");

  musica.canzoni_Click(2);
  EXPECT_EQ(riga_musica(), " 2 ");
  musica.nomusic_Click();
  velocita_gioco_Click(a.ctx, 1);
  // The last save shows every earlier change together: speed 10 after velocita_gioco_Click(1),
  // music 0 after nomusic, and 2 on the fourth line.
  EXPECT_EQ(a.programma.leggi(FILE_IMPOSTAZIONI),
            " 10 \r\n 0 \r\nPlayer\r\n 2 \r\n 0 \r\n 100 \r\n");
}

TEST(Impostazioni, ANameTheCodePageCannotHoldIsReportedAndNothingIsWritten) {
  ArchivioProva a;
  impostazioni_predefinite(a.ctx);
  ASSERT_TRUE(Set_Write(a.ctx));
  // This name is one the code page cannot encode, so Set_Write must fail. The file written just
  // before must stay byte-identical, and exactly one message must be shown.
  a.ctx.s.nomi[1] = "Łukas";
  EXPECT_FALSE(Set_Write(a.ctx));
  EXPECT_EQ(a.programma.leggi(FILE_IMPOSTAZIONI), PREDEFINITO);
  ASSERT_EQ(a.ph.finestra.messaggi.size(), 1u);
}

// Start-up marks the menus from the file; an unusable file starts the game
// all the same, with the defaults.
TEST(Impostazioni, StartUpMarksTheMenusFromTheFile) {
  struct Caso {
    std::string byte;
    VoceMenu variante, lunghezza, velocita;
    int carte_in_mano, punti_vittoria;
    const char* nome;
  };
  const Caso casi[] = {
      {" 30 \r\n 0 \r\nAnna\r\n 2 \r\n 2 \r\n 100 \r\n", VoceMenu::tipogioco2, VoceMenu::score2,
       VoceMenu::velocita3, 10, 21, "Anna"},
      {std::string("\0\xFF\xFE garbage\r\n\x01", 14), VoceMenu::tipogioco0, VoceMenu::score1,
       VoceMenu::velocita2, 9, 11, "Player"},
  };
  for (const Caso& c : casi) {
    ArchivioProva a;
    a.programma.scrivi(FILE_IMPOSTAZIONI, c.byte);
    StadiArchivio stadi;
    // avvio leaves by throwing Uscita; the menus and state it set up before throwing are checked
    // afterwards.
    EXPECT_THROW(avvio(a.ctx, stadi), Uscita);
    const FinestraHeadless& f = a.ph.finestra;
    EXPECT_TRUE(f.spuntata(c.variante));
    EXPECT_TRUE(f.spuntata(c.lunghezza));
    EXPECT_TRUE(f.spuntata(c.velocita));
    EXPECT_EQ(a.ctx.s.carte_in_mano, c.carte_in_mano);
    EXPECT_EQ(a.ctx.s.punti_vittoria, c.punti_vittoria);
    EXPECT_EQ(a.ctx.s.nomi[1], c.nome);
    // The pair name is the player's name, read from the file or defaulted, followed by "-Maria".
    EXPECT_EQ(a.ctx.s.nomi_coppia[1], std::string(c.nome) + "-Maria");
  }
}

}  // namespace
}  // namespace cartavolo
