// SPDX-License-Identifier: GPL-3.0-or-later
// The score window and the name panel as a screen reader and the keyboard
// find them: the window's name, the focus on the newest row, the keys between
// the cells and the totals, what each box is called, the painted title and
// cards as a heading and lists; the panel's name box with its label, a
// player's name that chooses with Space, and the empty text box out of Tab's way.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "model/colori.h"
#include "model/testi.h"
#include "platform/qt/immagini_svg.h"
#include "scoring/layout_punteggio.h"
#include "scoring/qt/finestra_punteggio_qt.h"
#include "scoring/qt/punteggio_accessibile_qt.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "table/qt/pannello_partner_qt.h"
#include "tests/qt/tavolo_qt_prova.h"

namespace cartavolo {
namespace {

QAccessibleInterface* interfaccia(QObject* o) {
  return QAccessible::queryAccessibleInterface(o);
}

QString nome(QAccessibleInterface* i) {
  return i->text(QAccessible::Name);
}

QAccessibleInterface* figlio(QAccessibleInterface* genitore, const QString& n) {
  for (int i = 0; i < genitore->childCount(); ++i)
    if (nome(genitore->child(i)) == n) return genitore->child(i);
  return nullptr;
}

QStringList nomi(QAccessibleInterface* lista) {
  QStringList n;
  for (int i = 0; i < lista->childCount(); ++i) n << nome(lista->child(i));
  return n;
}

QRect dove_sullo_schermo(const QWidget* w, const Rettangolo& r) {
  return QRect(w->mapToGlobal(QPoint(qRound(r.left), qRound(r.top))),
               QSize(qRound(r.width), qRound(r.height)));
}

// The score window after hands of two teams, "Ugo-Maria" and "Matteo-Carlo",
// fed as the game feeds it: shown, then the hand written on it.
class FoglioAccessibile : public ::testing::Test {
 protected:
  void SetUp() override {
    QString errore;
    ASSERT_TRUE(immagini.carica(QCoreApplication::applicationDirPath() + "/carte", errore))
        << errore.toStdString();
    foglio = std::make_unique<FinestraPunteggio>(immagini, stato);
  }

  // A hand's row, its numbers written as the sheet writes them, with a blank for the sign.
  void mano(const RigaPunteggio& riga = {{" 1", " 0", "SI", "SI", " 2"},
                                         {" 0", " 1", "NO", "NO", " 0"}}) {
    foglio->mostra();
    foglio->intestazioni("Ugo-Maria", "Matteo-Carlo");
    foglio->aggiungi_riga(riga);
    ++mani;
    foglio->totali({" " + std::to_string(5 * mani), 0}, {" " + std::to_string(2 * mani), 0});
  }
  void attiva() {
    QApplication::setActiveWindow(foglio.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(foglio.get()));
  }
  // A box by row and column; the row after the last holds the totals.
  QLabel* casella(int riga, int k) {
    return riga < foglio->righe() ? foglio->cella(riga, k / 5 + 1, k % 5) : foglio->totale(k + 1);
  }
  bool in_vista(const QWidget* w) {
    const QWidget* vista = foglio->area_righe()->viewport();
    return vista->rect().contains(QRect(w->mapTo(vista, QPoint(0, 0)), w->size()));
  }

  ImmaginiSvg immagini;
  Stato stato;
  std::unique_ptr<FinestraPunteggio> foglio;
  int mani = 0;
};

TEST_F(FoglioAccessibile, NamedPunteggioWithTheFocusOnTheNewestRowAtEveryShowing) {
  mano();
  attiva();
  EXPECT_EQ(foglio->windowTitle(), testi::TITOLO);
  EXPECT_EQ(nome(interfaccia(foglio.get())), "Punteggio");
  EXPECT_EQ(QApplication::focusWidget(), foglio->cella(0, 1, 0));
  EXPECT_TRUE(interfaccia(foglio->cella(0, 1, 0))->state().focused);
  // Hidden after "Continua" with the focus moved on, shown with the next
  // hand: its row takes the focus.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  foglio->nascondi();
  mano();
  attiva();
  EXPECT_EQ(QApplication::focusWidget(), foglio->cella(1, 1, 0));
  // The rows' area takes no focus of its own.
  EXPECT_EQ(foglio->area_righe()->focusPolicy(), Qt::NoFocus);
}

TEST_F(FoglioAccessibile, KeysMoveBetweenCellsRowsAndTotals) {
  for (int i = 0; i < 3; ++i) mano();
  attiva();
  const struct {
    int riga, k;
    int tasto;
    Qt::KeyboardModifiers mod;
    int a_riga, a_k;
  } casi[] = {
      {2, 0, Qt::Key_Up, {}, 1, 0},
      {0, 3, Qt::Key_Up, {}, 0, 3},  // the first row stays
      {1, 7, Qt::Key_Down, {}, 2, 7},
      {2, 7, Qt::Key_Down, {}, 3, 1},  // team 2's total
      {2, 2, Qt::Key_Down, {}, 3, 0},
      {3, 1, Qt::Key_Down, {}, 3, 1},
      {3, 1, Qt::Key_Up, {}, 2, 5},     // team 2's first cell
      {1, 4, Qt::Key_Right, {}, 1, 5},  // across the teams
      {1, 9, Qt::Key_Right, {}, 1, 9},
      {1, 0, Qt::Key_Left, {}, 1, 0},
      {3, 0, Qt::Key_Right, {}, 3, 1},
      {1, 6, Qt::Key_Home, {}, 1, 0},
      {1, 6, Qt::Key_End, {}, 1, 9},
      {3, 0, Qt::Key_Home, Qt::ControlModifier, 0, 0},
      {0, 0, Qt::Key_End, Qt::ControlModifier, 3, 1},
      {0, 9, Qt::Key_Tab, {}, 1, 0},
      {2, 9, Qt::Key_Tab, {}, 3, 0},
      {3, 0, Qt::Key_Tab, {}, 3, 1},
      {1, 0, Qt::Key_Tab, Qt::ShiftModifier, 0, 9},
      {3, 0, Qt::Key_Tab, Qt::ShiftModifier, 2, 9},
  };
  for (const auto& c : casi) {
    casella(c.riga, c.k)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(c.tasto), c.mod);
    EXPECT_EQ(QApplication::focusWidget(), casella(c.a_riga, c.a_k))
        << c.riga << "," << c.k << " key " << c.tasto << " mod " << c.mod;
  }
}

TEST_F(FoglioAccessibile, TheFocusShowsOnceKeysAreUsedAndStaysInSight) {
  for (int i = 0; i < 40; ++i) mano();
  attiva();
  auto blu = [](QWidget* w) {
    return (w->grab().toImage().pixel(1, w->height() / 2) & 0xFFFFFF) == colori::fuoco_tastiera;
  };
  // Shown, the sheet paints as before; the first key brings the frame.
  QLabel* ultima = foglio->cella(39, 1, 0);
  ASSERT_EQ(QApplication::focusWidget(), ultima);
  EXPECT_FALSE(blu(ultima));
  QTest::keyClick(ultima, Qt::Key_Right);
  EXPECT_TRUE(blu(foglio->cella(39, 1, 1)));
  EXPECT_FALSE(blu(ultima));

  EXPECT_FALSE(in_vista(foglio->cella(0, 1, 0)));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
  EXPECT_TRUE(in_vista(foglio->cella(0, 1, 0)));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_TRUE(in_vista(foglio->totale(2)));
}

TEST_F(FoglioAccessibile, CellsAndTotalsAreReadWithTheirTeamAndHand) {
  mano();
  mano();
  QAccessibleInterface* cella = interfaccia(foglio->cella(0, 1, 4));
  // A cell, not a label: a screen reader reads a label's name only.
  EXPECT_EQ(cella->role(), QAccessible::Cell);
  EXPECT_EQ(nome(cella), "Scope: 2");
  EXPECT_EQ(cella->text(QAccessible::Description), "Ugo e Maria, mano 1");
  cella = interfaccia(foglio->cella(1, 2, 3));
  EXPECT_EQ(nome(cella), "Settebello: NO");
  EXPECT_EQ(cella->text(QAccessible::Description), "Matteo e Carlo, mano 2");
  EXPECT_EQ(nome(interfaccia(foglio->totale(1))), "Ugo e Maria 10");
  EXPECT_EQ(nome(interfaccia(foglio->totale(2))), "Matteo e Carlo 4");
  EXPECT_EQ(interfaccia(foglio->totale(2))->text(QAccessible::Description), "Totale");
  // Read in order, the totals come after the newest row.
  QAccessibleInterface* righe = interfaccia(foglio->cella(1, 2, 4))->parent();
  EXPECT_GT(righe->indexOfChild(interfaccia(foglio->totale(1))),
            righe->indexOfChild(interfaccia(foglio->cella(1, 2, 4))));
}

TEST(CoppiaAVoce, TheTwoNamesPartAtTheLastHyphen) {
  // Only the human's name, the first, may hold one.
  const struct {
    const char* etichetta;
    const char* voce;
  } casi[] = {{"Anna-Maria", "Anna e Maria"},
              {"Jo-Jo-Carlo", "Jo-Jo e Carlo"},
              {"Matteo-Carlo", "Matteo e Carlo"},
              {"", ""}};
  for (const auto& c : casi) EXPECT_EQ(coppia_a_voce(c.etichetta), c.voce) << c.etichetta;
}

TEST_F(FoglioAccessibile, TheTitleThePrimieraAndTheCapturedCardsAreInTheTree) {
  mano();
  // Team 1 took its best coins and clubs, team 2 only cups.
  const int settanta[] = {7, 0, 27, 0, 0, 16, 0, 0};
  for (int i = 1; i <= 8; ++i) foglio->settanta(i, settanta[i - 1]);
  foglio->carte_prese({7, 1, 30}, {17, 40}, 60, 100);

  QAccessibleInterface* tela = interfaccia(foglio->tela());
  ASSERT_NE(tela, nullptr);
  // A consistent tree: every child knows its parent and its place, and the
  // primiera pictures are left to the lists.
  for (int i = 0; i < tela->childCount(); ++i) {
    QAccessibleInterface* c = tela->child(i);
    EXPECT_EQ(c->parent(), tela) << i;
    EXPECT_EQ(tela->indexOfChild(c), i) << i;
    for (int k = 1; k <= 8; ++k) EXPECT_NE(c->object(), foglio->immagine_settanta(k));
  }
  QAccessibleInterface* titolo = figlio(tela, "Scores");
  ASSERT_NE(titolo, nullptr);
  EXPECT_EQ(titolo->role(), QAccessible::Heading);

  QAccessibleInterface* primiera1 = figlio(tela, "Primiera di Ugo e Maria");
  QAccessibleInterface* primiera2 = figlio(tela, "Primiera di Matteo e Carlo");
  QAccessibleInterface* prese1 = figlio(tela, "Carte prese da Ugo e Maria");
  QAccessibleInterface* prese2 = figlio(tela, "Carte prese da Matteo e Carlo");
  for (QAccessibleInterface* l : {primiera1, primiera2, prese1, prese2}) {
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->role(), QAccessible::List);
  }
  EXPECT_EQ(nomi(primiera1), (QStringList{"Sette di Denari", "Sette di Bastoni"}));
  EXPECT_EQ(nomi(primiera2), QStringList{"Sei di Coppe"});
  EXPECT_EQ(nomi(prese1), (QStringList{"Sette di Denari", "Asso di Denari", "Re di Bastoni"}));
  EXPECT_EQ(nomi(prese2), (QStringList{"Sette di Coppe", "Re di Spade"}));

  // Each card lies where it is painted, and is found there.
  QAccessibleInterface* carta = primiera1->child(1);
  EXPECT_EQ(carta->role(), QAccessible::ListItem);
  EXPECT_EQ(carta->parent(), primiera1);
  EXPECT_EQ(primiera1->indexOfChild(carta), 1);
  const QLabel* immagine = foglio->immagine_settanta(3);
  EXPECT_EQ(carta->rect(), QRect(immagine->mapToGlobal(QPoint(0, 0)), immagine->size()));
  const double cw = foglio->tela()->width();
  const auto f = layout_punteggio::fascia_carte(foglio->tela()->height(), 100);
  const QRect ultima =
      dove_sullo_schermo(foglio->tela(), layout_punteggio::carta_presa(2, 2, f.riga2, 60, 100, cw));
  EXPECT_EQ(prese2->child(1)->rect(), ultima);
  const QPoint dentro = ultima.topRight() + QPoint(-2, 2);
  EXPECT_EQ(tela->childAt(dentro.x(), dentro.y()), prese2);
  EXPECT_EQ(prese2->childAt(dentro.x(), dentro.y()), prese2->child(1));

  // The next hand's cards: the lists follow, and a card gone is no more.
  QAccessibleInterface* terza = prese1->child(2);
  foglio->carte_prese({5}, {}, 60, 100);
  EXPECT_EQ(nomi(prese1), QStringList{"Cinque di Denari"});
  EXPECT_EQ(prese2->childCount(), 0);
  EXPECT_FALSE(terza->isValid());
}

// The name panel on the table window, its handlers connected to the game.
class PannelloAccessibile : public prova::TavoloQtProva {
 protected:
  PannelloAccessibile() : TavoloQtProva(1, 2) {}
  void SetUp() override {
    apri();
    collega_pannello(*finestra, *ctx);
    pannello = qobject_cast<PannelloPartner*>(finestra->controllo(Controllo::partner));
    ASSERT_NE(pannello, nullptr);
    riquadro = qobject_cast<QTextEdit*>(finestra->controllo(Controllo::txt_adv));
    ASSERT_NE(riquadro, nullptr);
  }
  PannelloPartner* pannello = nullptr;
  QTextEdit* riquadro = nullptr;
};

TEST_F(PannelloAccessibile, TheNameBoxIsLabelledByItsTitle) {
  QAccessibleInterface* casella = interfaccia(pannello->nome());
  EXPECT_EQ(nome(casella), "Il tuo nome");
  const auto etichette = casella->relations(QAccessible::Label);
  ASSERT_EQ(etichette.size(), 1);
  EXPECT_EQ(nome(etichette.first().first), "Il tuo nome");
  EXPECT_EQ(etichette.first().first->role(), QAccessible::StaticText);
}

TEST_F(PannelloAccessibile, SpaceOrEnterOnANameChoosesThatPartnerAPressOnlyShowsTheProfile) {
  const struct {
    int etichetta;
    int tasto;
    const char* profilo;
  } casi[] = {{2, Qt::Key_Space, testi::PROFILO_MARIA},
              {1, Qt::Key_Return, testi::PROFILO_MATTEO},
              {3, Qt::Key_Enter, testi::PROFILO_CARLO}};
  for (const auto& c : casi) {
    NomeGiocatore* n = pannello->etichetta(c.etichetta);
    QAccessibleInterface* voce = interfaccia(n);
    EXPECT_EQ(voce->role(), QAccessible::RadioButton);
    EXPECT_FALSE(voce->state().checked) << c.etichetta;
    QTest::keyClick(n, static_cast<Qt::Key>(c.tasto));
    EXPECT_EQ(ctx->s.partner, c.etichetta + 1);
    EXPECT_TRUE(pannello->opzione(c.etichetta + 1)->isChecked());
    EXPECT_TRUE(voce->state().checked);
    EXPECT_EQ(riquadro->toPlainText(), c.profilo);
  }

  // The mouse shows the profile and leaves the choice alone.
  QTest::mousePress(pannello->etichetta(1), Qt::LeftButton);
  EXPECT_EQ(riquadro->toPlainText(), testi::PROFILO_MATTEO);
  EXPECT_EQ(ctx->s.partner, 4);
  EXPECT_FALSE(interfaccia(pannello->etichetta(1))->state().checked);
}

TEST_F(PannelloAccessibile, TabPassesTheTextBoxWhileItIsEmpty) {
  for (Controllo c : {Controllo::partner, Controllo::txt_adv}) finestra->visibile(c, true);
  finestra->show();
  QApplication::setActiveWindow(finestra.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
  auto dopo_ok = [this] {
    pannello->ok()->setFocus();
    QTest::keyClick(pannello->ok(), Qt::Key_Tab);
    return QApplication::focusWidget();
  };
  finestra->testo(Controllo::txt_adv, "");
  EXPECT_NE(dopo_ok(), riquadro);
  QTest::keyClick(pannello->etichetta(2), Qt::Key_Space);
  EXPECT_EQ(dopo_ok(), riquadro);
  finestra->testo(Controllo::txt_adv, "");
  EXPECT_NE(dopo_ok(), riquadro);
}

}  // namespace
}  // namespace cartavolo
