// SPDX-License-Identifier: GPL-3.0-or-later
// The hand's log and the hint in the real table window, offscreen, over a
// hand played by keys: their keys, what a screen reader finds of them, the
// log's list beside the hand's lines, and the hint's frame on the cloth.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "game/mano.h"
#include "game/mazzo.h"
#include "game/stadi_di_base.h"
#include "model/colori.h"
#include "model/testi.h"
#include "table/annunci.h"
#include "table/layout.h"
#include "table/qt/cronologia_qt.h"
#include "table/qt/suggerimento_qt.h"
#include "table/qt/tastiera_qt.h"
#include "tests/presa_legale.h"
#include "tests/qt/tavolo_qt_prova.h"

namespace cartavolo {
namespace {

using prova::FineMano;
using prova::StadiUnaMano;

bool si_toccano(const Rettangolo& a, const QRect& b) {
  return a.left < b.right() + 1 && b.left() < a.left + a.width && a.top < b.bottom() + 1 &&
         b.top() < a.top + a.height;
}

class CronologiaSuggerimentoTest : public prova::TavoloQtProva {
 protected:
  CronologiaSuggerimentoTest() : TavoloQtProva(41, 42) {}
  void SetUp() override {
    apri();
    siedi();
    tastiera = std::make_unique<TastieraTavolo>(*finestra, *ctx);
    tastiera->notifica = [](QAccessibleEvent*) {};
    cronologia = std::make_unique<PannelloCronologia>(*finestra, *ctx);
    suggerimento = std::make_unique<SuggerimentoTavolo>(*finestra, *tastiera, *ctx);
  }
  void TearDown() override {
    suggerimento.reset();
    cronologia.reset();
    tastiera.reset();
    ctx.reset();
    finestra.reset();
  }

  void premi(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }
  QString ultimo_annuncio() {
    BarraAnnunci& b = tastiera->barra();
    return b.quanti() == 0 ? QString() : b.annuncio(b.quanti() - 1)->text(QAccessible::Name);
  }
  // Whether the hint's colour shows on the card's left edge (its first few
  // pixels, however its place rounds).
  bool incorniciata(const Rettangolo& r) {
    for (int dx = 0; dx < 4; ++dx)
      if (finestra->superficie().pixel(r.left + dx, r.top + r.height / 2) ==
          colori::suggerimento_mossa)
        return true;
    return false;
  }

  // At the first turn the log is opened and left with Escape; at every turn
  // the hint is asked for with its key, then the card in the middle of the
  // hand played with a digit and Enter; a capture is marked with Tab and Space.
  void umano_a_tasti() {
    ciclo.eventi.push_back([this] {
      const Stato& s = ctx->s;
      if (s.fase == Fase::gioco1) {
        if (turni++ == 0) {
          // The question about the small screen took the window's activation
          // with it: the keys of the menus reach an active window only.
          finestra->activateWindow();
          ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
          apri_e_lascia_il_registro();
        }
        premi(panno(), Qt::Key_S);
        const Mossa m = suggerimento->suggeritore().mossa().value_or(Mossa{});
        ASSERT_NE(m.carta, 0);
        EXPECT_EQ(ultimo_annuncio().toStdString(), frase_suggerimento(m));
        EXPECT_TRUE(ultimo_annuncio().startsWith(testi::SUGGERIMENTO_GIOCA));
        const Rettangolo hint = layout::parte_visibile_mano(s, m.posto);
        EXPECT_TRUE(incorniciata(hint));
        int rimaste = 0;
        for (int k = 1; k <= s.carte_in_mano; ++k) rimaste += s.mani(k, 1) < GIOCATA;
        // The keyboard's frame shown, then moved: the strip is painted again
        // under it, and the hint's frame stays.
        premi(panno(), Qt::Key_Left);
        premi(panno(), static_cast<Qt::Key>(Qt::Key_0 + (rimaste + 1) / 2));
        EXPECT_TRUE(incorniciata(hint));
        premi(panno(), Qt::Key_Return);
        EXPECT_FALSE(suggerimento->suggeritore().mossa().has_value());
        // A lay's cards, or those of another capture, keep no frame either.
        for (int r = 1; r <= s.tavolo.righe(); ++r)
          for (int c = 1; c <= COLONNE; ++c) {
            if (s.tavolo(c, r) == 0) continue;
            EXPECT_FALSE(incorniciata(layout::parte_visibile_tavolo(s, c, r)));
          }
      } else if (s.fase == Fase::verifica) {
        // Not the moment for a hint: it says so, and frames nothing.
        premi(panno(), Qt::Key_S);
        EXPECT_EQ(ultimo_annuncio(), testi::SUGGERIMENTO_NON_ORA);
        EXPECT_FALSE(suggerimento->suggeritore().mossa().has_value());
        for (int id : prova::presa_legale(s, s.carta_giocata))
          if (!s.carta[id].segnata) {
            for (int i = 0; i < 40 && tastiera->fuoco().carta_a_fuoco(s) != id; ++i)
              premi(panno(), Qt::Key_Tab);
            premi(panno(), Qt::Key_Space);
            break;
          }
      }
      umano_a_tasti();
    });
  }

  void apri_e_lascia_il_registro() {
    QListWidget* lista = cronologia->lista();
    premi(panno(), Qt::Key_C);
    ASSERT_TRUE(lista->isVisible());
    EXPECT_TRUE(finestra->voce(VoceMenu::cronologia)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), lista);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(lista);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->text(QAccessible::Name), testi::NOME_CRONOLOGIA);
    EXPECT_EQ(i->role(), QAccessible::List);
    // Among the table's objects, beside the hand's and the table's lists.
    EXPECT_GE(QAccessible::queryAccessibleInterface(panno())->indexOfChild(i), 0);
    // Over the window's controls, and after them when Tab goes round.
    const QObjectList figli = panno()->children();
    EXPECT_GT(figli.indexOf(lista), figli.indexOf(finestra->controllo(Controllo::text4)));
    // The hand's start is its first line, and the keys are on it.
    EXPECT_TRUE(lista->currentItem()->text().startsWith("Mano 1"));
    const Stato& s = ctx->s;
    const QRect g = lista->geometry();
    EXPECT_FALSE(si_toccano(layout::striscia_mano(s), g));
    for (int seggio = 2; seggio <= 4; ++seggio)
      for (int slot = 1; slot <= s.carte_in_mano; ++slot)
        EXPECT_FALSE(si_toccano(layout::carta_mano(s, seggio, slot), g)) << seggio << slot;
    EXPECT_FALSE(si_toccano(layout::area_griglia(s), g));
    premi(lista, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), panno());
    EXPECT_TRUE(lista->isVisible());
  }

  std::unique_ptr<TastieraTavolo> tastiera;
  std::unique_ptr<PannelloCronologia> cronologia;
  std::unique_ptr<SuggerimentoTavolo> suggerimento;
  int turni = 0;
};

TEST_F(CronologiaSuggerimentoTest, AHandPlayedWithTheLogOpenAndAHintEveryTurn) {
  EXPECT_EQ(finestra->voce(VoceMenu::cronologia)->shortcut(), QKeySequence(testi::TASTO_CRONOLOGIA));
  EXPECT_EQ(finestra->voce(VoceMenu::suggerimento)->shortcut(),
            QKeySequence(testi::TASTO_SUGGERIMENTO));
  // The help's key sheet names both keys.
  const std::string aiuto = testi::AIUTO_TASTI;
  EXPECT_NE(aiuto.find(std::string("- ") + testi::TASTO_SUGGERIMENTO + ": suggerimento"),
            std::string::npos);
  EXPECT_NE(aiuto.find(std::string("- ") + testi::TASTO_CRONOLOGIA + ": mostra o chiude la"),
            std::string::npos);

  umano_a_tasti();
  rispondi_se_schermo_piccolo();
  StadiUnaMano stadi;
  EXPECT_THROW(avvio(*ctx, stadi), FineMano);
  EXPECT_EQ(turni, 9);

  // A line a play after the hand's start, the newest at the bottom in view.
  QListWidget* lista = cronologia->lista();
  ASSERT_GE(lista->count(), 37);
  EXPECT_TRUE(lista->item(0)->text().startsWith("Mano 1"));
  int giocate = 0;
  for (int i = 0; i < lista->count(); ++i)
    giocate += lista->item(i)->text().contains(" gioca ") ||
               lista->item(i)->text().startsWith("Giochi ");
  EXPECT_EQ(giocate, 36);
  QApplication::processEvents();
  const QRect ultima = lista->visualItemRect(lista->item(lista->count() - 1));
  EXPECT_TRUE(lista->viewport()->rect().contains(ultima.bottomLeft()));

  // The menu item hides it and shows it again; its key, pressed in the list,
  // hides it and gives the keys back to the cards.
  finestra->voce(VoceMenu::cronologia)->trigger();
  EXPECT_FALSE(lista->isVisible());
  finestra->voce(VoceMenu::cronologia)->trigger();
  ASSERT_TRUE(lista->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), lista);
  premi(lista, Qt::Key_C);
  EXPECT_FALSE(lista->isVisible());
  EXPECT_FALSE(finestra->voce(VoceMenu::cronologia)->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), panno());
}

}  // namespace
}  // namespace cartavolo
