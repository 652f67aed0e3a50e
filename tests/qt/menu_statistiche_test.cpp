// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics frame and the option menus in the real table window,
// offscreen: the bars painted in the frame as drawn, and the menu items and
// statistics buttons reaching their handlers.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "model/testi.h"
#include "platform/qt/immagini_svg.h"
#include "storage/statistiche.h"
#include "model/colori.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "tests/archivio_prova.h"
#include "ui/qt/menu_opzioni_qt.h"

namespace cartavolo {
namespace {

// In the file bytes below, "\243" is "£" in Windows-1252 (byte A3).

const QColor SFONDO = QColor::fromRgb(colori::riquadro_grafico);
const QColor ROSSO = QColor::fromRgb(colori::barra_vittorie);
const QColor VERDE = QColor::fromRgb(colori::barra_altre);

class MenuStatistiche : public ::testing::Test {
 protected:
  void SetUp() override {
    QString errore;
    ASSERT_TRUE(immagini.carica(QCoreApplication::applicationDirPath() + "/carte", errore));
    finestra = std::make_unique<FinestraTavolo>(immagini);
    ctx = std::make_unique<Contesto>(Piattaforma{finestra->superficie(), ciclo, suoni, *finestra,
                                                 casuale, casuale, cartella.percorso});
    ctx->p.scrivibile = [](const std::string&) { return true; };
    impostazioni_in_stato(*ctx, Impostazioni{});
    collega_menu_opzioni(*finestra, *ctx);
  }

  QImage riquadro(int larghezza, int altezza) {
    QWidget* w = finestra->controllo(Controllo::frame_adv);
    w->setFixedSize(larghezza, altezza);
    return w->grab().toImage();
  }

  // Answers the next message box as soon as it is open, after checking it.
  void rispondi(QMessageBox::StandardButton risposta) {
    QTimer::singleShot(0, [risposta] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->windowTitle(), testi::TITOLO_CANCELLA);
      EXPECT_EQ(box->text(), testi::DOMANDA_CANCELLA);
      box->button(risposta)->click();
    });
  }

  ImmaginiSvg immagini;
  std::unique_ptr<FinestraTavolo> finestra;
  CicloVirtuale ciclo;
  SuoniMuti suoni;
  CasualeSeme casuale{1};
  CartellaProva cartella;
  std::unique_ptr<Contesto> ctx;
};

// 3 wins in 4: the red bar from 660 twips down, the green from 1980, in a
// frame 10 twips to the pixel and in one of another height.
TEST_F(MenuStatistiche, TheBarsArePaintedInTheFrameAsDrawn) {
  finestra->colore(Controllo::frame_adv, colori::riquadro_grafico);
  finestra->barre_statistiche(660, 1980, true);
  struct Caso {
    int larghezza, altezza;
  };
  for (const Caso& c : {Caso{29, 176}, Caso{43, 264}, Caso{120, 230}}) {
    const QImage img = riquadro(c.larghezza, c.altezza);
    const double sx = c.larghezza / 430.0, sy = c.altezza / 2640.0;
    const int x_rossa = static_cast<int>(126 * sx), x_verde = static_cast<int>(316 * sx);
    const int top_rossa = static_cast<int>(660 * sy), top_verde = static_cast<int>(1980 * sy);
    const int fondo = c.altezza - 1;
    EXPECT_EQ(img.pixelColor(x_rossa, top_rossa - 3), SFONDO);
    EXPECT_EQ(img.pixelColor(x_rossa, top_rossa + 3), ROSSO);
    EXPECT_EQ(img.pixelColor(x_rossa, fondo), ROSSO);
    EXPECT_EQ(img.pixelColor(x_verde, top_verde - 3), SFONDO);
    EXPECT_EQ(img.pixelColor(x_verde, top_verde + 3), VERDE);
    EXPECT_EQ(img.pixelColor(x_verde, fondo), VERDE);
    EXPECT_EQ(img.pixelColor(c.larghezza - 1, fondo), SFONDO);  // right of both bars
  }

  // Zero height: nothing of either bar shows.
  finestra->barre_statistiche(2640, 2640, true);
  const QImage vuoto = riquadro(43, 264);
  for (int y = 0; y < vuoto.height(); ++y)
    for (int x = 0; x < vuoto.width(); ++x) ASSERT_EQ(vuoto.pixelColor(x, y), SFONDO);
}

TEST_F(MenuStatistiche, MenuItemsReachTheirHandlers) {
  QAction* a11 = finestra->voce(VoceMenu::score1);
  QAction* a21 = finestra->voce(VoceMenu::score2);
  a21->trigger();
  EXPECT_EQ(ctx->s.punti_vittoria, 21);
  EXPECT_TRUE(a21->isChecked());
  EXPECT_FALSE(a11->isChecked());
  // Choosing the marked item again leaves it marked.
  a21->trigger();
  EXPECT_TRUE(a21->isChecked());
  finestra->voce(VoceMenu::velocita3)->trigger();
  finestra->voce(VoceMenu::tipogioco2)->trigger();
  EXPECT_EQ(cartella.leggi(FILE_IMPOSTAZIONI), " 30 \r\n 0 \r\nPlayer\r\n 2 \r\n 2 \r\n 100 \r\n");
  EXPECT_EQ(finestra->voce(VoceMenu::cancella_statistiche)->text(), "Cancella le statistiche");

  const std::string record = "\"Player-Maria\24311\2437" + std::string(19, ' ') + "\"\r\n";
  cartella.scrivi(FILE_STATISTICHE, record);
  QAction* cancella = finestra->voce(VoceMenu::cancella_statistiche);
  rispondi(QMessageBox::No);
  cancella->trigger();
  rispondi(QMessageBox::Cancel);
  cancella->trigger();
  EXPECT_EQ(cartella.leggi(FILE_STATISTICHE), record);
  rispondi(QMessageBox::Yes);
  cancella->trigger();
  EXPECT_FALSE(cartella.c_e(FILE_STATISTICHE));
}

// The captions as the design has them, slips and blanks included ("carrte",
// "Se nza", the blank after Carlo): a tidy-up of the texts would show here.
TEST_F(MenuStatistiche, MenuItemsAndButtonsReadAsDesigned) {
  const std::pair<VoceMenu, const char*> voci[] = {
      {VoceMenu::tipogioco0, "Classica con 4 carrte sul tavolo"},
      {VoceMenu::tipogioco2, "Se nza carte iniziali sul tavolo"},
      {VoceMenu::score1, "Partita a 11 punti"},
      {VoceMenu::score2, "Partita a 21 punti"},
      {VoceMenu::nomusic, "Nessuna"},
      {VoceMenu::all, "MODO SEQUENZIALE"},
      {VoceMenu::game_rate, "Velocità di gioco"},
      {VoceMenu::velocita1, "bassa"},
      {VoceMenu::velocita2, "media"},
      {VoceMenu::velocita3, "alta"},
  };
  for (const auto& [v, testo] : voci)
    EXPECT_EQ(finestra->voce(v)->text(), QString::fromUtf8(testo));
  const std::pair<Controllo, const char*> bottoni[] = {{Controllo::cmd_stat1, "Tu-Matteo"},
                                                       {Controllo::cmd_stat2, "Tu-Maria"},
                                                       {Controllo::cmd_stat3, "Tu-Carlo "}};
  for (const auto& [c, testo] : bottoni) EXPECT_EQ(finestra->testo(c), testo);
}

TEST_F(MenuStatistiche, StatisticsButtonsShowTheChartAndTheHint) {
  cartella.scrivi(FILE_STATISTICHE, "\"Player-Maria\24311\2437" + std::string(19, ' ') + "\"\r\n");
  finestra->testo(Controllo::text5, "Player");
  auto* maria = static_cast<QPushButton*>(finestra->controllo(Controllo::cmd_stat2));
  maria->click();
  EXPECT_EQ(static_cast<QTextEdit*>(finestra->controllo(Controllo::txt_adv))->toPlainText(),
            "La coppia Player - Maria -  1  partite      VITTORIE 100 %");
  EXPECT_EQ(riquadro(43, 264).pixelColor(12, 100), ROSSO);

  QMouseEvent movimento(QEvent::MouseMove, QPointF(5, 5), maria->mapToGlobal(QPointF(5, 5)),
                        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(maria, &movimento);
  EXPECT_FALSE(finestra->controllo(Controllo::adv)->isHidden());
  EXPECT_EQ(finestra->testo(Controllo::adv), testi::LINEA_ROSSA);
}

}  // namespace
}  // namespace cartavolo
