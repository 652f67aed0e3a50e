// SPDX-License-Identifier: GPL-3.0-or-later
// "&Regole", "&Musica", "&Help" and "&Info" on the real table window: the
// menu bar's order, the song items and their marks, the panels' stacking and
// the clicks on them.
#include "ui/qt/menu_musica_qt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>

#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "platform/qt/immagini_svg.h"
#include "table/qt/finestra_tavolo_qt.h"

namespace cartavolo {
namespace {

// Records what the menu commands ask of a player. Only the file's name is kept. Each play appends
// that name to suonati only while something is open. After chiudi, a play records nothing and
// returns false.
class LettoreRegistro : public LettoreMusica {
 public:
  bool apri(const std::string& file) override {
    aperto = QFileInfo(QString::fromStdString(file)).fileName();
    return true;
  }
  bool suona() override {
    if (!aperto.isEmpty()) suonati << aperto;
    return !aperto.isEmpty();
  }
  void chiudi() override { aperto.clear(); }
  QString aperto;
  QStringList suonati;
};

class MenuMusicaTest : public ::testing::Test {
 protected:
  // Builds a temporary music folder with three .mid files and one .txt. Their 100 bytes are never
  // read by the recording player, so any content will do. The "&" and the mixed case feed the
  // name-order and escaping checks below.
  void SetUp() override {
    ASSERT_TRUE(cartella.isValid());
    ASSERT_TRUE(QDir(cartella.path()).mkdir("music"));
    for (const char* nome : {"Rock & Roll.mid", "aria.mid", "Barcarola.mid", "note.txt"}) {
      QFile f(cartella.path() + "/music/" + QString::fromUtf8(nome));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(100, 'M'));
    }
    QString errore;
    ASSERT_TRUE(immagini.carica(QCoreApplication::applicationDirPath() + "/carte", errore));
    finestra = std::make_unique<FinestraTavolo>(immagini);
    Piattaforma p = ph.piattaforma();
    // The window and its surface are real, while the loop, sounds and randomness come from the
    // headless platform. The temporary folder is passed as the last argument, where the music
    // folder is looked for.
    ctx = std::make_unique<Contesto>(Piattaforma{finestra->superficie(), p.ciclo, p.suoni,
                                                 *finestra, p.casuale, p.casuale_mazzo,
                                                 cartella.path().toStdString()});
    // Built last because it holds the window, the context and the player. Being declared last, it
    // is also destroyed before any of them.
    comandi = std::make_unique<ComandiMusicaPannelli>(*finestra, *ctx, lettore);
  }
  QStringList canzoni() const {
    QStringList l;
    for (QAction* a : comandi->menu().azioni_canzoni()) l << a->text();
    return l;
  }
  QStringList spuntate() const {
    QStringList l;
    for (QAction* a : finestra->menu_musica()->actions())
      if (a->isChecked()) l << a->text();
    return l;
  }
  // Returns whatever lies topmost at the control's centre within its parent. childAt gives the
  // deepest child, so a text edit may answer with its viewport rather than itself.
  QWidget* in_cima(Controllo c) {
    const QWidget* w = finestra->controllo(c);
    return w->parentWidget()->childAt(w->geometry().center());
  }
  // A text edit receives mouse presses on its viewport, so the press goes there. The control is
  // assumed to be a QTextEdit.
  void premi(Controllo c) {
    QWidget* area = static_cast<QTextEdit*>(finestra->controllo(c))->viewport();
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), area->mapToGlobal(QPointF(5, 5)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &e);
  }

  QTemporaryDir cartella;
  ImmaginiSvg immagini;
  std::unique_ptr<FinestraTavolo> finestra;
  PiattaformaHeadless ph;
  std::unique_ptr<Contesto> ctx;
  LettoreRegistro lettore;
  std::unique_ptr<ComandiMusicaPannelli> comandi;
};

TEST_F(MenuMusicaTest, MenuBarOrderWithThreeCommandsWithoutItems) {
  QStringList titoli;
  // Regole, Help, Info and Esci act when chosen and carry no menu; every other title opens a menu.
  for (QAction* a : finestra->menuBar()->actions()) {
    titoli << a->text();
    const bool comando = a->text() == "&Regole" || a->text() == "&Help" || a->text() == "&Info";
    EXPECT_EQ(a->menu() == nullptr, comando || a->text() == "&Esci") << a->text().toStdString();
  }
  EXPECT_EQ(titoli,
            (QStringList{"&Partita", "&Regole", "&Musica", "&Opzioni", "&Help", "&Info", "&Esci"}));
}

TEST_F(MenuMusicaTest, SongItemsPlayAndTheSequenceMarksTwoItems) {
  // Name order ignoring case; "&" shown as it is, not as a shortcut.
  EXPECT_EQ(canzoni(), (QStringList{"aria", "Barcarola", "Rock && Roll"}));
  // In the sorted list, index 2 is "Rock && Roll". The check below shows musica records it as 3,
  // its 1-based place.
  comandi->menu().azioni_canzoni()[2]->trigger();
  EXPECT_EQ(lettore.suonati, QStringList{"Rock & Roll.mid"});
  EXPECT_EQ(spuntate(), QStringList{"Rock && Roll"});
  EXPECT_EQ(ctx->s.musica, 3);

  // The sequence starts from the first song in name order and marks both its own item and that
  // song.
  finestra->voce(VoceMenu::all)->trigger();
  EXPECT_EQ(spuntate(), (QStringList{"MODO SEQUENZIALE", "aria"}));
  EXPECT_EQ(lettore.suonati.last(), "aria.mid");
  // A song ending naturally moves the sequence on to the next name, Barcarola.
  lettore.al_termine(FINE_NATURALE);
  EXPECT_EQ(spuntate(), (QStringList{"MODO SEQUENZIALE", "Barcarola"}));

  // "Nessuna" picked twice stays marked: the click toggles, the handler marks.
  finestra->voce(VoceMenu::nomusic)->trigger();
  // The second trigger unchecks the item through Qt's toggle, and the handler checks it again.
  finestra->voce(VoceMenu::nomusic)->trigger();
  EXPECT_EQ(spuntate(), QStringList{"Nessuna"});
  EXPECT_TRUE(lettore.aperto.isEmpty());
}

TEST_F(MenuMusicaTest, StartUpHookStartsTheSavedMusic) {
  // With musica at 101, the start-up hook begins the sequence at "aria", as the checks below
  // confirm.
  ctx->s.musica = 101;
  ASSERT_TRUE(ctx->avvia_musica);
  ctx->avvia_musica();
  EXPECT_EQ(lettore.suonati, QStringList{"aria.mid"});
  EXPECT_EQ(spuntate(), (QStringList{"MODO SEQUENZIALE", "aria"}));
}

TEST_F(MenuMusicaTest, PanelsOpenFromTheMenuBarAndCloseOnAClick) {
  // Shown so that visibility and childAt reflect the real stacking of the widgets.
  finestra->show();
  auto* info = static_cast<QTextEdit*>(finestra->controllo(Controllo::text4));
  auto* regole = static_cast<QTextEdit*>(finestra->controllo(Controllo::txt_english));
  EXPECT_TRUE(info->isReadOnly() && regole->isReadOnly());
  EXPECT_EQ(info->toPlainText(), "Cartavolo\nver. 5.5.2\nCarte triestine\nAvversari: Normali");
  EXPECT_EQ(info->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
  EXPECT_EQ(regole->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

  // A control laid over the help stays above it: help is not raised.
  QWidget* sopra = finestra->controllo(Controllo::lbl_right);
  // The label is laid exactly over the help and raised. Triggering help must then leave the label
  // on top.
  sopra->setGeometry(finestra->controllo(Controllo::txt_help)->geometry());
  sopra->show();
  sopra->raise();
  finestra->voce(VoceMenu::help)->trigger();
  EXPECT_TRUE(finestra->controllo(Controllo::txt_help)->isVisible());
  EXPECT_EQ(in_cima(Controllo::txt_help), sopra);

  // Rules and about come in front of everything and replace the help.
  sopra->setGeometry(regole->geometry());
  sopra->raise();
  finestra->voce(VoceMenu::istruzioni)->trigger();
  EXPECT_FALSE(finestra->controllo(Controllo::txt_help)->isVisible());
  // Tested with isAncestorOf because childAt may return the rules' viewport or another inner
  // child.
  EXPECT_TRUE(regole->isAncestorOf(in_cima(Controllo::txt_english)));
  // One press anywhere in the panel's text area closes it. The same holds for about and help
  // below.
  premi(Controllo::txt_english);
  EXPECT_FALSE(regole->isVisible());

  finestra->voce(VoceMenu::menu_about)->trigger();
  EXPECT_TRUE(info->isVisible());
  premi(Controllo::text4);
  EXPECT_FALSE(info->isVisible());

  finestra->voce(VoceMenu::help)->trigger();
  premi(Controllo::txt_help);
  EXPECT_FALSE(finestra->controllo(Controllo::txt_help)->isVisible());
}

}  // namespace
}  // namespace cartavolo
