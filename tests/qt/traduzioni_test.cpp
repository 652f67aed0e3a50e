// SPDX-License-Identifier: GPL-3.0-or-later
// The standard dialogs speak Italian: Qt's own translation labels their buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include "model/testi.h"
#include "platform/qt/immagini_svg.h"
#include "platform/qt/traduzioni.h"
#include "table/qt/finestra_tavolo_qt.h"

namespace cartavolo {
namespace {

QString senza_scorciatoia(QString t) {
  return t.remove('&');
}

TEST(Traduzioni, TheSmallScreenQuestionAnswersSiOrNo) {
  QTranslator* traduzione = carica_traduzioni(*qApp);
  ASSERT_NE(traduzione, nullptr) << "qtbase_it not found: is qt6-translations-l10n installed?";
  ImmaginiSvg immagini;
  QString errore;
  ASSERT_TRUE(immagini.carica(QCoreApplication::applicationDirPath() + "/carte", errore));
  FinestraTavolo finestra(immagini);
  QString si, no;
  int bottoni = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    bottoni = box->buttons().size();
    si = senza_scorciatoia(box->button(QMessageBox::Yes)->text());
    no = senza_scorciatoia(box->button(QMessageBox::No)->text());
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

}  // namespace
}  // namespace cartavolo
