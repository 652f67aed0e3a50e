// SPDX-License-Identifier: GPL-3.0-or-later
// The standard dialogs speak Italian: Qt's own translation labels their buttons.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "model/testi.h"
#include "platform/qt/immagini_svg.h"
#include "platform/qt/traduzioni.h"
#include "table/qt/finestra_tavolo_qt.h"

namespace cartavolo {
namespace {

// Drops every '&' that marks a keyboard shortcut in a button's text, so "&Sì" compares equal to
// "Sì".
QString senza_scorciatoia(QString t) {
  return t.remove('&');
}

TEST(Traduzioni, TheSmallScreenQuestionAnswersSiOrNo) {
  // The translator is installed on the whole application, so it is removed and deleted at the end
  // of the test, and later tests in the same process see untranslated texts again.
  QTranslator* traduzione = carica_traduzioni(*qApp);
  ASSERT_NE(traduzione, nullptr) << "qtbase_it not found: is qt6-translations-l10n installed?";
  ImmaginiSvg immagini;
  QString errore;
  ASSERT_TRUE(immagini.carica(QCoreApplication::applicationDirPath() + "/carte", errore));
  FinestraTavolo finestra(immagini);
  QString si, no;
  int bottoni = 0;
  // Runs once domanda_si_no has opened its box and the modal loop is turning; a failed ASSERT
  // inside ends only this lambda.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    bottoni = box->buttons().size();
    si = senza_scorciatoia(box->button(QMessageBox::Yes)->text());
    no = senza_scorciatoia(box->button(QMessageBox::No)->text());
    // Pressing No ends the modal loop, so domanda_si_no returns false below.
    box->button(QMessageBox::No)->click();
  });
  EXPECT_FALSE(finestra.domanda_si_no(testi::DOMANDA_SCHERMO));
  EXPECT_EQ(bottoni, 2);
  EXPECT_EQ(si, QString::fromUtf8("Sì"));
  EXPECT_EQ(no, "No");
  // Cancel, for the boxes that offer it.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annulla");
  QCoreApplication::removeTranslator(traduzione);
  delete traduzione;
}

// The question of a match cut short: Sì is the default, Enter gives it, and a
// screen reader finds the question's text on the box.
TEST(Traduzioni, TheResumeQuestionTakesSiOnEnterAndIsReadByAScreenReader) {
  ImmaginiSvg immagini;
  QString errore;
  ASSERT_TRUE(immagini.carica(QCoreApplication::applicationDirPath() + "/carte", errore));
  FinestraTavolo finestra(immagini);
  bool predefinito_si = false, letta = false;
  // Same pattern: the checks run inside the box's modal loop, and the key press then closes it.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    predefinito_si = box->defaultButton() == box->button(QMessageBox::Yes);
    const QString domanda = QString::fromUtf8(testi::DOMANDA_RIPRESA);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    // letta turns true if any accessible child of the box is named with the question's text; a
    // null interface skips the loop and leaves it false.
    for (int i = 0; a && i < a->childCount(); ++i)
      letta = letta || a->child(i)->text(QAccessible::Name) == domanda;
    // Enter presses the default button, so a true answer also confirms that Yes is the default.
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_TRUE(finestra.domanda_si_no(testi::DOMANDA_RIPRESA));
  EXPECT_TRUE(predefinito_si);
  EXPECT_TRUE(letta);
}

}  // namespace
}  // namespace cartavolo
