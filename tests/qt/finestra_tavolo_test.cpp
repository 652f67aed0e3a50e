// SPDX-License-Identifier: GPL-3.0-or-later
// The real table window, offscreen: start-up, the deal painted on the cloth,
// quitting from inside a wait, and the game refusing missing card pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "game/partita.h"
#include "game/seggi.h"
#include "game/seggio_copione.h"
#include "game/stadi_di_base.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "platform/qt/ciclo_eventi_qt.h"
#include "platform/qt/immagini_svg.h"
#include "model/colori.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "table/layout.h"
#include "table/ascoltatori_tavolo.h"

namespace cartavolo {
namespace {

QString cartella_carte() {
  return QCoreApplication::applicationDirPath() + "/carte";
}

// Answers the next message box as soon as it is open.
void rispondi(QMessageBox::StandardButton risposta) {
  QTimer::singleShot(0, [risposta] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->button(risposta)->click();
  });
}

class FinestraTavoloTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString errore;
    ASSERT_TRUE(immagini.carica(cartella_carte(), errore)) << errore.toStdString();
    finestra = std::make_unique<FinestraTavolo>(immagini);
  }
  bool schermo_piccolo() const { return cartavolo::schermo_piccolo(*finestra); }
  // The pixels of card `immagine` as the surface paints it over the cloth at r.
  QImage attesa(int immagine, const Rettangolo& r) {
    const QSize d(std::lround(r.width), std::lround(r.height));
    QImage img(d, QImage::Format_RGB32);
    img.fill(QColor::fromRgb(colori::panno));
    QPainter(&img).drawImage(0, 0, immagini.immagine(immagine, d));
    return img;
  }
  QImage dipinta(const Rettangolo& r, QSize d) {
    return finestra->superficie()
        .immagine()
        .copy(QRect(QPoint(std::lround(r.left), std::lround(r.top)), d))
        .convertToFormat(QImage::Format_RGB32);
  }

  ImmaginiSvg immagini;
  std::unique_ptr<FinestraTavolo> finestra;
};

TEST_F(FinestraTavoloTest, StartUpAndDealPaintTheTable) {
  CicloVirtuale ciclo;
  SuoniMuti suoni;
  CasualeSeme casuale(5), mazzo(6);
  Contesto ctx(Piattaforma{finestra->superficie(), ciclo, suoni, *finestra, casuale, mazzo});
  AscoltatoriTavolo tavolo(ctx);
  struct FinoAllaMano : StadiDiBase {
    void gioca_mano(Contesto&) override { throw Uscita{}; }
  } stadi;
  if (schermo_piccolo()) rispondi(QMessageBox::Yes);
  EXPECT_THROW(avvio(ctx, stadi), Uscita);

  const Stato& s = ctx.s;
  EXPECT_TRUE(finestra->isVisible());
  EXPECT_EQ(finestra->windowTitle(), "Lumarvento - Cartavolo");
  EXPECT_EQ(suoni.carte, 40);
  EXPECT_EQ(s.nomi_coppia[1], "Player-Maria");

  // Bare cloth between the left hand's name and the grid.
  EXPECT_EQ(ctx.p.superficie.pixel(s.x_tavolo - 10, s.centro_y), colori::panno);
  // The four table cards face up in row 2, each painted where the grid says.
  for (int c = 1; c <= 4; ++c) {
    const Rettangolo r = layout::posto_griglia(s, c, 2);
    const QImage card = attesa(s.tavolo(c, 2), r);
    EXPECT_EQ(dipinta(r, card.size()), card) << "column " << c;
  }
  // The top right quarter of the human's last card, and of Maria's last back,
  // which no other card covers even on the small offscreen screen.
  auto meta_destra = [](const QImage& img) {
    return img.copy(img.width() / 2, 0, img.width() - img.width() / 2, img.height() / 2);
  };
  const Rettangolo ultima = layout::carta_mano(s, 1, 9);
  const QImage faccia = attesa(s.mani(9, 1), ultima);
  EXPECT_EQ(meta_destra(dipinta(ultima, faccia.size())), meta_destra(faccia));
  const Rettangolo dorso = layout::carta_mano(s, 3, 9);
  const QImage retro = attesa(IMG_DORSOV, dorso);
  EXPECT_EQ(meta_destra(dipinta(dorso, retro.size())), meta_destra(retro));

  EXPECT_TRUE(finestra->voce(VoceMenu::tipogioco0)->isChecked());
  EXPECT_FALSE(finestra->voce(VoceMenu::tipogioco0)->isEnabled());
  EXPECT_TRUE(finestra->voce(VoceMenu::score1)->isChecked());
  EXPECT_TRUE(finestra->voce(VoceMenu::velocita2)->isChecked());
  EXPECT_TRUE(finestra->voce(VoceMenu::game_rate)->isEnabled());
}

// The first sight of the table needs only the cloth: the controls over it
// are made once it is painted, and take what the game set on them before.
TEST_F(FinestraTavoloTest, TheControlsAreMadeOnceTheClothIsPaintedAndTakeWhatWasSetBefore) {
  struct ContaPitture : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      n += e->type() == QEvent::Paint;
      return false;
    }
  } pitture;
  finestra->centralWidget()->installEventFilter(&pitture);
  int ridimensionamenti = 0;
  finestra->al_ridimensionamento = [&] { ++ridimensionamenti; };
  std::vector<std::string> fatto;
  finestra->testo(Controllo::text5, "Anna");
  finestra->visibile(Controllo::lbl_right, true);
  {
    QObject andato;
    finestra->con_i_controlli(&andato, [&] { fatto.push_back("gone"); });
  }
  finestra->con_i_controlli(finestra.get(), [&] {
    fatto.push_back("first");
    EXPECT_GT(pitture.n, 0);
    EXPECT_EQ(ridimensionamenti, 0);
  });
  finestra->mostra();

  EXPECT_EQ(fatto, std::vector<std::string>{"first"});
  // The resizes of the maximise reach the controls once, after they are made.
  EXPECT_EQ(ridimensionamenti, 1);
  EXPECT_EQ(finestra->testo(Controllo::text5), "Anna");
  EXPECT_TRUE(finestra->visibile(Controllo::lbl_right));
  // Made, a wish runs at once.
  finestra->con_i_controlli(finestra.get(), [&] { fatto.push_back("after"); });
  EXPECT_EQ(fatto.back(), "after");
}

TEST_F(FinestraTavoloTest, SmallScreenAnsweredNoEndsTheProgram) {
  if (!schermo_piccolo()) GTEST_SKIP() << "the offscreen screen is large enough";
  CicloVirtuale ciclo;
  SuoniMuti suoni;
  CasualeSeme casuale(1), mazzo(2);
  Contesto ctx(Piattaforma{finestra->superficie(), ciclo, suoni, *finestra, casuale, mazzo});
  StadiDiBase stadi;
  rispondi(QMessageBox::No);
  EXPECT_THROW(avvio(ctx, stadi), Uscita);
  EXPECT_FALSE(finestra->isVisible());
}

TEST_F(FinestraTavoloTest, CloseBoxEndsTheGameFromInsideAWait) {
  CicloEventiQt ciclo;
  finestra->alla_chiusura = [&ciclo] { ciclo.chiudi(); };
  SuoniMuti suoni;
  CasualeSeme casuale(1), mazzo(2);
  Contesto ctx(Piattaforma{finestra->superficie(), ciclo, suoni, *finestra, casuale, mazzo});
  StadiDiBase stadi;
  if (schermo_piccolo()) rispondi(QMessageBox::Yes);
  // The close arrives while the deal pauses between cards.
  QTimer::singleShot(0, finestra.get(), [this] {
    QTimer::singleShot(0, finestra.get(), [this] { finestra->close(); });
  });
  EXPECT_THROW(avvio(ctx, stadi), Uscita);
  EXPECT_LT(suoni.carte, 40);
  EXPECT_TRUE(ciclo.chiuso());
}

// The close box while an opponent searches: the wait for its move ends with
// Uscita, the search is stopped and its thread joined as the seats go.
TEST_F(FinestraTavoloTest, CloseBoxDuringAnOpponentsSearchEndsTheGame) {
  CicloEventiQt ciclo;
  ciclo.ritmo(20);  // the deal and the pauses at the screenshot script's pace
  finestra->alla_chiusura = [&ciclo] { ciclo.chiudi(); };
  SuoniMuti suoni;
  CasualeSeme casuale(1), mazzo(2);
  Contesto ctx(Piattaforma{finestra->superficie(), ciclo, suoni, *finestra, casuale, mazzo});
  struct Campioni : StadiDiBase {
    void leggi_impostazioni(Contesto& c) override {
      StadiDiBase::leggi_impostazioni(c);
      c.s.avversari = Avversari::campioni;
    }
  } stadi;
  std::atomic<bool> iniziata{false}, fermata{false};
  const auto ricerca = [&](const Vista& v, const OpzioniCampione&, const std::atomic<bool>* f) {
    iniziata = true;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!f->load() && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    fermata = f->load();
    Scelta s;
    s.mossa = {v.seggio, 1, v.carta(1), {}, 0, 0};
    return s;
  };
  if (schermo_piccolo()) rispondi(QMessageBox::Yes);
  QTimer chiudi;
  QObject::connect(&chiudi, &QTimer::timeout, finestra.get(), [&] {
    if (iniziata) finestra->close();
  });
  chiudi.start(5);
  const auto inizio = std::chrono::steady_clock::now();
  {
    SeggioCopione umano(ctx);
    Seggi seggi(ctx, umano, ricerca);
    EXPECT_THROW(avvio(ctx, stadi), Uscita);
  }
  EXPECT_TRUE(iniziata);
  EXPECT_TRUE(fermata);
  EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(15));
}

TEST(CartePittura, MissingPictureIsNamedAndTheGameExitsWithStatus1) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("carte"));
  for (int i = 1; i <= NUM_IMMAGINI; ++i) {
    if (i == 17) continue;
    const QString nome = QString::fromStdString(file_immagine(i));
    ASSERT_TRUE(QFile::copy(cartella_carte() + "/" + nome, dir.path() + "/carte/" + nome));
  }
  ImmaginiSvg immagini;
  QString errore;
  EXPECT_FALSE(immagini.carica(dir.path() + "/carte", errore));
  EXPECT_TRUE(errore.contains("carte/17.svg")) << errore.toStdString();

  const QString gioco = dir.path() + "/cartavolo";
  ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/cartavolo", gioco));
  QFile::setPermissions(gioco, QFile::permissions(gioco) | QFileDevice::ExeOwner);
  QProcess processo;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_RUNTIME_DIR", dir.path());  // so that Qt has nothing else to say
  env.remove("QT_MESSAGE_PATTERN");           // Qt's own line: the category, then the text
  processo.setProcessEnvironment(env);
  processo.start(gioco, {});
  ASSERT_TRUE(processo.waitForFinished(30000));
  EXPECT_EQ(processo.exitCode(), 1);
  const QString uscita = QString::fromUtf8(processo.readAllStandardError());
  EXPECT_EQ(uscita.count('\n'), 1) << uscita.toStdString();
  EXPECT_TRUE(uscita.contains("17.svg")) << uscita.toStdString();
  EXPECT_TRUE(uscita.startsWith("cartavolo.file: ")) << uscita.toStdString();
}

}  // namespace
}  // namespace cartavolo

namespace cartavolo {
namespace {

// Before a wait blocks, the window is asked to show what the game painted:
// the wait then sleeps on an up-to-date screen.
TEST(CicloEventiQtTest, AWaitShowsThePaintingBeforeItBlocks) {
  CicloEventiQt ciclo;
  std::vector<bool> fatto_allora;
  bool fatto = false;
  ciclo.prima_di_attendere = [&] { fatto_allora.push_back(fatto); };
  QTimer::singleShot(20, [&fatto] { fatto = true; });
  ciclo.attendi([&fatto] { return fatto; });
  ASSERT_FALSE(fatto_allora.empty());
  EXPECT_FALSE(fatto_allora.front());
  // A wait whose flag already holds does not block, and shows nothing.
  fatto_allora.clear();
  ciclo.attendi([] { return true; });
  EXPECT_TRUE(fatto_allora.empty());
}

// Work on another thread wakes a wait through the call sveglia gives: the
// wait sleeps in the event loop until then, with no event of its own coming.
TEST(CicloEventiQtTest, AWakeUpFromAnotherThreadEndsAWait) {
  CicloEventiQt ciclo;
  std::atomic<bool> fatto{false};
  bool scaduto = false;
  QTimer::singleShot(10000, [&scaduto] { scaduto = true; });  // a safeguard only
  const auto inizio = std::chrono::steady_clock::now();
  std::thread lavoro([&fatto, sveglia = ciclo.sveglia()] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    fatto = true;
    sveglia();
  });
  ciclo.attendi([&] { return fatto.load() || scaduto; });
  lavoro.join();
  EXPECT_TRUE(fatto);
  EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(5));
}

}  // namespace
}  // namespace cartavolo
