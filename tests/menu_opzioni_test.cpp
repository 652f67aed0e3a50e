// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_opzioni.h"

#include <gtest/gtest.h>

#include "archivio_prova.h"
#include "storage/preferenze.h"
#include "game/partita.h"
#include "table/durate.h"

namespace cartavolo {
namespace {

// Each command marks its item alone in its group, sets the option and what
// follows from it, and rewrites all six lines with the values in memory.
TEST(MenuOpzioni, ACommandMarksItsItemSetsTheOptionAndRewritesTheFile) {
  struct Caso {
    void (*comando)(Contesto&, int);
    int index;
    VoceMenu segnata;
    std::vector<VoceMenu> tolte;
    std::string file;
  };
  const Caso casi[] = {
      {menu_tipogioco_Click,
       2,
       VoceMenu::tipogioco2,
       {VoceMenu::tipogioco0},
       " 20 \r\n 5 \r\nAnna\r\n 1 \r\n 2 \r\n 100 \r\n"},
      {menu_tipogioco_Click,
       0,
       VoceMenu::tipogioco0,
       {VoceMenu::tipogioco2},
       " 20 \r\n 5 \r\nAnna\r\n 1 \r\n 0 \r\n 100 \r\n"},
      {menu_score_Click,
       2,
       VoceMenu::score2,
       {VoceMenu::score1},
       " 20 \r\n 5 \r\nAnna\r\n 2 \r\n 0 \r\n 100 \r\n"},
      {velocita_gioco_Click,
       3,
       VoceMenu::velocita3,
       {VoceMenu::velocita1, VoceMenu::velocita2},
       " 30 \r\n 5 \r\nAnna\r\n 1 \r\n 0 \r\n 100 \r\n"},
      {velocita_gioco_Click,
       1,
       VoceMenu::velocita1,
       {VoceMenu::velocita2, VoceMenu::velocita3},
       " 10 \r\n 5 \r\nAnna\r\n 1 \r\n 0 \r\n 100 \r\n"},
  };
  for (const Caso& c : casi) {
    ArchivioProva a;
    impostazioni_in_stato(a.ctx, {20, 5, "Anna", 1, 0, 100});
    FinestraHeadless& f = a.ph.finestra;
    for (VoceMenu v : c.tolte) f.spunta(v, true);
    c.comando(a.ctx, c.index);
    EXPECT_TRUE(f.spuntata(c.segnata));
    for (VoceMenu v : c.tolte) EXPECT_FALSE(f.spuntata(v));
    EXPECT_EQ(a.programma.leggi(FILE_IMPOSTAZIONI), c.file);
  }

  ArchivioProva a;
  menu_tipogioco_Click(a.ctx, 2);
  EXPECT_EQ(a.ctx.s.carte_in_mano, 10);
  menu_score_Click(a.ctx, 2);
  EXPECT_EQ(a.ctx.s.punti_vittoria, 21);
  menu_score_Click(a.ctx, 1);
  EXPECT_EQ(a.ctx.s.punti_vittoria, 11);
  velocita_gioco_Click(a.ctx, 3);
  // The next pause of 2 units at "alta".
  EXPECT_EQ(durate::millisecondi(2, a.ctx.s.velocita), 433);
}

// Before the first partner confirmation every item of "&Partita" can be
// chosen; from then on the variant is fixed and only the chosen match
// length stays available, at later match starts too. The opponents read at
// start-up are marked and named in the help and the about panel; they can be
// chosen at every match's panel, and while a match is played only the ones
// in force stay enabled.
TEST(MenuOpzioni, ItemsAfterThePartnerConfirmation) {
  ArchivioProva a;
  a.programma.scrivi(FILE_IMPOSTAZIONI, " 20 \r\n 0 \r\nPlayer\r\n 1 \r\n 0 \r\n 100 \r\n");
  a.programma.scrivi(FILE_PREFERENZE, "avversari=campioni\n");
  FinestraHeadless& f = a.ph.finestra;
  StadiArchivio stadi;
  stadi.risposte = {true};  // "Nuova Partita", then a second match start
  int pannelli = 0;
  stadi.al_pannello = [&](Contesto& ctx) {
    EXPECT_TRUE(f.abilitata(VoceMenu::avversari_normali));
    EXPECT_TRUE(f.abilitata(VoceMenu::avversari_campioni));
    if (++pannelli > 1) return;
    for (VoceMenu v :
         {VoceMenu::tipogioco0, VoceMenu::tipogioco2, VoceMenu::score1, VoceMenu::score2})
      EXPECT_TRUE(f.abilitata(v));
    EXPECT_TRUE(f.spuntata(VoceMenu::avversari_campioni));
    EXPECT_FALSE(f.spuntata(VoceMenu::avversari_normali));
    EXPECT_NE(f.testo(Controllo::txt_help).find("Avversari ora: Campioni.\n"), std::string::npos);
    const std::string info = f.testo(Controllo::text4);
    EXPECT_EQ(info.substr(info.rfind('\n') + 1), "Avversari: Campioni");
    menu_score_Click(ctx, 2);  // the user picks "Partita a 21 punti"
    menu_avversari_Click(ctx, Avversari::normali);
  };
  EXPECT_THROW(avvio(a.ctx, stadi), Uscita);
  EXPECT_EQ(pannelli, 2);
  EXPECT_EQ(a.ctx.s.punti_vittoria, 21);
  EXPECT_FALSE(f.abilitata(VoceMenu::score1));
  EXPECT_TRUE(f.abilitata(VoceMenu::score2));
  EXPECT_TRUE(f.spuntata(VoceMenu::score2));
  EXPECT_FALSE(f.spuntata(VoceMenu::score1));
  EXPECT_FALSE(f.abilitata(VoceMenu::tipogioco0));
  EXPECT_FALSE(f.abilitata(VoceMenu::tipogioco2));
  EXPECT_EQ(a.programma.leggi(FILE_IMPOSTAZIONI),
            " 20 \r\n 0 \r\nPlayer\r\n 2 \r\n 0 \r\n 100 \r\n");
  // The second match is played against the opponents chosen at the first panel.
  EXPECT_EQ(a.ctx.s.avversari, Avversari::normali);
  EXPECT_TRUE(f.spuntata(VoceMenu::avversari_normali));
  EXPECT_FALSE(f.spuntata(VoceMenu::avversari_campioni));
  EXPECT_TRUE(f.abilitata(VoceMenu::avversari_normali));
  EXPECT_FALSE(f.abilitata(VoceMenu::avversari_campioni));
  EXPECT_NE(f.testo(Controllo::txt_help).find("Avversari ora: Normali.\n"), std::string::npos);
  EXPECT_EQ(a.programma.leggi(FILE_PREFERENZE), "avversari=normali\n");
  // The first match was recorded by "Nuova Partita".
  EXPECT_EQ(a.programma.leggi(FILE_STATISTICHE),
            "\"Player-Maria\2430\2430" + std::string(20, ' ') + "\"\r\n");
}

}  // namespace
}  // namespace cartavolo
