// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own settings file, which the "Avversari" menu writes: the
// file read back as written, its damaged forms, and where it goes.
#include "storage/preferenze.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "archivio_prova.h"
#include "ui/menu_opzioni.h"

namespace cartavolo {
namespace {

Avversari letti(const std::string& byte) {
  std::istringstream in(byte);
  return leggi_preferenze(in).avversari;
}

TEST(Preferenze, WrittenAndReadBack) {
  for (Avversari a : {Avversari::normali, Avversari::campioni}) {
    Preferenze p;
    p.avversari = a;
    EXPECT_EQ(letti(scrivi_preferenze(p)), a);
  }
  Preferenze campioni;
  campioni.avversari = Avversari::campioni;
  EXPECT_EQ(scrivi_preferenze(campioni), "avversari=campioni\n");
}

TEST(Preferenze, DamagedFormsLeaveTheDefaultOrTheLastValidLine) {
  const std::string lunga(100000, 'x');
  struct Caso {
    std::string byte;
    Avversari attesi;
  };
  const Caso casi[] = {
      {"", Avversari::normali},
      {"avversari=", Avversari::normali},
      {"avversari=camp", Avversari::normali},  // cut short
      {"avversari=Campioni", Avversari::normali},
      {"avversari campioni", Avversari::normali},
      {"avversari=campioni e altro", Avversari::normali},
      {std::string("avversari=campioni\0", 19), Avversari::normali},
      {"\xff\xfe\x00\x01garbage\n", Avversari::normali},
      {lunga + "avversari=campioni", Avversari::normali},  // one huge line
      {lunga + "\navversari=campioni", Avversari::campioni},
      {"  avversari = campioni \r\n", Avversari::campioni},
      {"avversari=campioni\r", Avversari::campioni},
      {"colore=blu\navversari=campioni\n", Avversari::campioni},
      {"avversari=normali\navversari=campioni\n", Avversari::campioni},
      {"avversari=campioni\navversari=boh\n", Avversari::campioni},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.byte.substr(0, 40));
    EXPECT_EQ(letti(c.byte), c.attesi);
  }
}

// The choice lands in a file of its own beside Config.lvt, which stays as it
// was, and the next start reads it; where the program's folder cannot be
// written, both live in the data folder.
TEST(Preferenze, KeptBesideConfigLeavingConfigAsItWas) {
  const std::string config = " 20 \r\n 0 \r\nAnna\r\n 1 \r\n 0 \r\n 100 \r\n";
  for (bool scrivibile : {true, false}) {
    SCOPED_TRACE(scrivibile ? "program folder" : "data folder");
    ArchivioProva a;
    a.programma_scrivibile = scrivibile;
    a.programma.scrivi(FILE_IMPOSTAZIONI, config);
    menu_avversari_Click(a.ctx, Avversari::campioni);
    const std::string scritto = scrivibile ? a.programma.leggi(FILE_PREFERENZE)
                                           : a.leggi_dati(FILE_PREFERENZE);
    EXPECT_EQ(scritto, "avversari=campioni\n");
    EXPECT_EQ(a.programma.leggi(FILE_IMPOSTAZIONI), config);
    EXPECT_EQ(a.programma.c_e(FILE_PREFERENZE), scrivibile);

    Contesto dopo(a.piattaforma());
    carica_preferenze(dopo);
    EXPECT_EQ(dopo.s.avversari, Avversari::campioni);
  }
}

TEST(Preferenze, NoFileOrAFolderInItsPlaceGivesNormali) {
  ArchivioProva a;
  a.ctx.s.avversari = Avversari::campioni;
  carica_preferenze(a.ctx);
  EXPECT_EQ(a.ctx.s.avversari, Avversari::normali);
  std::filesystem::create_directory(a.programma.file(FILE_PREFERENZE));
  a.ctx.s.avversari = Avversari::campioni;
  carica_preferenze(a.ctx);
  EXPECT_EQ(a.ctx.s.avversari, Avversari::normali);
  // Writing over the folder fails and says so.
  EXPECT_FALSE(salva_preferenze(a.ctx));
  EXPECT_EQ(a.ph.finestra.messaggi.size(), 1u);
}

}  // namespace
}  // namespace cartavolo
