// SPDX-License-Identifier: GPL-3.0-or-later
// The help, rules and about panels: which is shown after each command or
// click, which is brought to the front, and where they lie.
#include "ui/pannelli.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/testi.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"

namespace cartavolo {
namespace {

// Short names for the help, rules and info panel controls.
constexpr Controllo H = Controllo::txt_help, R = Controllo::txt_english, I = Controllo::text4;

// `ph` is declared before `ctx`, so the platform exists when the context is built from it.
struct ConPannelli {
  ConPannelli() : ctx(ph.piattaforma()) { prepara_pannelli(ctx); }
  FinestraHeadless& f() { return ph.finestra; }
  // The panels shown, as a string of H, R and I.
  std::string mostrati() {
    std::string s;
    for (auto [c, lettera] : {std::pair{H, 'H'}, std::pair{R, 'R'}, std::pair{I, 'I'}})
      if (f().visibile(c)) s += lettera;
    return s;
  }
  PiattaformaHeadless ph;
  Contesto ctx;
};

// Help, rules and info each toggle their own panel: if it is shown they hide it, otherwise they
// show it and hide the others. Only rules and info come to the front; clicking a panel's text
// hides it.
TEST(Pannelli, ShowAndHideTable) {
  struct Caso {
    const char* prima;  // panels shown before the event
    void (*evento)(Contesto&);
    const char* nome;
    const char* dopo;
    const char* in_primo_piano;  // the panel brought to the front, if any
  };
  const Caso casi[] = {
      {"", help_Click, "help", "H", ""},           {"H", help_Click, "help", "", ""},
      {"R", help_Click, "help", "H", ""},          {"I", help_Click, "help", "H", ""},
      {"", istruzioni_Click, "regole", "R", "R"},  {"R", istruzioni_Click, "regole", "", ""},
      {"H", istruzioni_Click, "regole", "R", "R"}, {"I", istruzioni_Click, "regole", "R", "R"},
      {"", menu_about_Click, "info", "I", "I"},    {"I", menu_about_Click, "info", "", ""},
      {"H", menu_about_Click, "info", "I", "I"},   {"R", menu_about_Click, "info", "I", "I"},
      {"H", TxtHelp_Click, "clic aiuto", "", ""},  {"R", TxtEnglish_Click, "clic regole", "", "R"},
      {"I", Text4_Click, "clic info", "", ""},     {"HRI", [](Contesto& ctx) { nascondi_pannelli(ctx.p.finestra); }, "tavolo", "", ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.prima) + " + " + c.nome);
    ConPannelli p;
    // Each letter of `prima` makes that panel visible before the event.
    for (char l : std::string(c.prima)) p.f().visibile(l == 'H' ? H : l == 'R' ? R : I, true);
    c.evento(p.ctx);
    EXPECT_EQ(p.mostrati(), c.dopo);
    for (auto [ctl, lettera] : {std::pair{H, 'H'}, std::pair{R, 'R'}, std::pair{I, 'I'}})
      EXPECT_EQ(p.f().primo_piano(ctl) > 0, std::string(c.in_primo_piano).find(lettera) == 0);
  }
}

// 15432 by 12360 twips is 1028.8 by 824 table units. The panels start visible here so the test
// shows that preparation hides them.
TEST(Pannelli, HiddenAtStartUpWithTheirTextsAtTheDesignPlaces) {
  // A window of exactly the design size: one table unit per 15 twips.
  PiattaformaHeadless ph;
  FinestraHeadless finestra(15432, 12360);
  Piattaforma p = ph.piattaforma();
  // Swaps the test's own window into the platform so its size can be chosen.
  Contesto ctx(Piattaforma{p.superficie, p.ciclo, p.suoni, finestra, p.casuale, p.casuale_mazzo});
  for (Controllo c : {H, R, I}) finestra.visibile(c, true);
  prepara_pannelli(ctx);
  struct Caso {
    Controllo c;
    Rettangolo r;
  };
  for (const Caso& c :
       {Caso{H, {56, 64, 196.8, 160.8}}, Caso{R, {32, 48, 360, 224}}, Caso{I, {0, 0, 249, 129}}}) {
    const Rettangolo g = finestra.geometria(c.c);
    EXPECT_DOUBLE_EQ(g.left, c.r.left);
    EXPECT_DOUBLE_EQ(g.top, c.r.top);
    EXPECT_DOUBLE_EQ(g.width, c.r.width);
    EXPECT_DOUBLE_EQ(g.height, c.r.height);
    EXPECT_FALSE(finestra.visibile(c.c));
  }
  EXPECT_EQ(finestra.testo(I), "Cartavolo\nver. 5.5.2\nCarte triestine\nAvversari: Normali");
  EXPECT_EQ(finestra.testo(H).rfind("- Dal menu Opzioni puoi\n", 0), 0u);

  // Twice as wide, the same height: only the horizontal measures double.
  finestra.ridimensiona(2 * 15432, 12360);
  // Preparing again recomputes the layout: R's left goes from 32 to 64 and its width from 360 to
  // 720.
  prepara_pannelli(ctx);
  const Rettangolo r = finestra.geometria(R);
  EXPECT_DOUBLE_EQ(r.left, 64);
  EXPECT_DOUBLE_EQ(r.width, 720);
  EXPECT_DOUBLE_EQ(r.height, 224);
}

TEST(Pannelli, TheRulesHaveThreeSectionsWithTheirTitles) {
  const std::string regole = testi::REGOLE;
  const std::string riga = "\n" + std::string(25, '_') + "\n";
  const std::size_t primo = regole.find(riga);
  ASSERT_NE(primo, std::string::npos);
  // Searching from `primo + 1` skips the first separator. A third search must fail, so there are
  // exactly three sections.
  const std::size_t secondo = regole.find(riga, primo + 1);
  ASSERT_NE(secondo, std::string::npos);
  EXPECT_EQ(regole.find(riga, secondo + 1), std::string::npos);
  EXPECT_EQ(regole.compare(primo + riga.size(), 18, "Scelta del Partner"), 0);
  EXPECT_EQ(regole.compare(secondo + riga.size(), 16, "Regole del gioco"), 0);
  // No run of 26 underscores means every separator is exactly 25.
  EXPECT_EQ(regole.find(std::string(26, '_')), std::string::npos);
  for (const char* valore :
       {"7 = 21", "6 = 18", "asso = 16", "5 = 15", "4 = 14", "3 = 13", "2 = 12", "(8, 9, 10) = 10"})
    EXPECT_NE(regole.find(valore), std::string::npos) << valore;
  EXPECT_NE(std::string(testi::AIUTO).find("\n- Imposta anche il tuo nome."), std::string::npos);
  // The keys that play without a mouse close the help.
  const std::string tasti = testi::AIUTO_TASTI;
  for (const char* tasto :
       {"Sinistra e Destra", "Invio o Spazio", "Tab e Maiusc+Tab", "Spazio: pesca dal mazzo"})
    EXPECT_NE(tasti.find(tasto), std::string::npos) << tasto;
}

}  // namespace
}  // namespace cartavolo
