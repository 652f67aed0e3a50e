// SPDX-License-Identifier: GPL-3.0-or-later
// A whole hand in the real table window, offscreen, on the headless clock,
// played by key events alone: digits and Enter for the card, Tab and Space
// for the capture. Keys pressed at every other moment change nothing.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <set>

#include "game/mano.h"
#include "game/mazzo.h"
#include "game/stadi_di_base.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "platform/qt/immagini_svg.h"
#include "players/turno_computer.h"
#include "table/disegno.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "table/qt/pannello_partner_qt.h"
#include "table/pressione.h"
#include "table/qt/tastiera_qt.h"
#include "table/turno_umano.h"
#include "tests/presa_legale.h"
#include "tests/qt/tavolo_qt_prova.h"

namespace cartavolo {
namespace {

using prova::FineMano;
using prova::StadiUnaMano;

using prova::presa_legale;

class TastieraTest : public prova::TavoloQtProva {
 protected:
  TastieraTest() : TavoloQtProva(21, 22) {}
  void SetUp() override {
    apri();
    siedi();
    tastiera = std::make_unique<TastieraTavolo>(*finestra, *ctx);
  }
  void TearDown() override {
    tastiera.reset();
    ctx.reset();
    finestra.reset();
  }

  void premi(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(panno(), k, m);
  }

  void gioca() {
    rispondi_se_schermo_piccolo();
    StadiUnaMano stadi;
    EXPECT_THROW(avvio(*ctx, stadi), FineMano);
  }

  // One gesture per wait: in the hand, a digit for the card in the middle of
  // what is left and Enter; in the check, Tab to a card of a legal capture and Space.
  void umano_a_tasti() {
    ciclo.eventi.push_back([this] {
      const Stato& s = ctx->s;
      if (s.fase == Fase::gioco1) {
        EXPECT_EQ(panno()->window()->focusWidget(), panno());
        int rimaste = 0;
        for (int k = 1; k <= s.carte_in_mano; ++k) rimaste += s.mani(k, 1) < GIOCATA;
        const int cifra = (rimaste + 1) / 2;
        premi(static_cast<Qt::Key>(Qt::Key_0 + cifra));
        const int attesa = tastiera->fuoco().carta_a_fuoco(s);
        premi(Qt::Key_Return);
        EXPECT_EQ(s.carta_giocata, attesa);
        giocate.push_back(s.carta_giocata);
      } else if (s.fase == Fase::verifica) {
        for (int id : presa_legale(s, s.carta_giocata))
          if (!selezionata(*ctx, id)) {
            // Forwards and backwards by turns: Shift+Tab comes as Backtab.
            const bool avanti = segni % 2 == 0;
            for (int i = 0; i < 40 && tastiera->fuoco().carta_a_fuoco(s) != id; ++i)
              premi(avanti ? Qt::Key_Tab : Qt::Key_Backtab,
                    avanti ? Qt::NoModifier : Qt::ShiftModifier);
            ASSERT_EQ(tastiera->fuoco().carta_a_fuoco(s), id);
            premi(Qt::Key_Space);
            ++segni;
            break;
          }
      }
      umano_a_tasti();
    });
  }

  std::unique_ptr<TastieraTavolo> tastiera;
  std::vector<int> giocate;
  int segni = 0;
};

TEST_F(TastieraTest, AWholeHandPlayedWithKeysAlone) {
  // Keys pressed during the deal, the computers' turns and every pause.
  int fuori_turno = 0;
  ciclo.ad_ogni_pompa = [this, &fuori_turno] {
    if (ctx->s.turno == 1 && ctx->s.fase == Fase::gioco1 && !ctx->s.blocco_scelta) return;
    ++fuori_turno;
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Right, Qt::Key_1, Qt::Key_Tab})
      premi(k);
  };
  umano_a_tasti();
  gioca();
  const Stato& s = ctx->s;
  EXPECT_EQ(s.giocate, 36);
  EXPECT_GT(fuori_turno, 100);
  EXPECT_EQ(giocate.size(), 9u);
  EXPECT_EQ(std::set<int>(giocate.begin(), giocate.end()).size(), 9u);
  for (int slot = 1; slot <= 9; ++slot) EXPECT_GT(s.mani(slot, 1), GIOCATA);
  std::set<int> tutte(s.carte_prese.begin() + 1, s.carte_prese.end());
  EXPECT_EQ(tutte.size(), 40u);
  // Only the deal and the plays sounded: no key out of turn drew or played a card.
  EXPECT_EQ(suoni.carte, 40 + 36);
  EXPECT_GT(segni, 0) << "no capture was marked with the keys";
}

// While the panel is up its name box keeps the keyboard; once it is
// confirmed the cloth takes it, and Space draws from the deck.
TEST_F(TastieraTest, TheClothTakesTheKeyboardOnlyOnceThePanelIsGone) {
  finestra->show();
  QWidget* pannello = finestra->controllo(Controllo::partner);
  QWidget* nome = finestra->controllo(Controllo::text5);
  pannello->show();
  nome->setFocus();
  finestra->visibile(Controllo::pl_adv, true);  // the name box's hint, as its focus shows it
  ctx->s.turno = 1;
  ctx->eventi.emetti(InizioTurno{1});
  EXPECT_EQ(finestra->focusWidget(), nome);
  pannello->hide();
  EXPECT_EQ(finestra->focusWidget(), panno());
  EXPECT_FALSE(finestra->visibile(Controllo::pl_adv));
  Stato& s = ctx->s;
  s.larghezza_carta = 80;
  s.altezza_carta = 140;
  s.centro_x = 400;
  s.centro_y = 300;
  for (int i = 1; i <= NUM_CARTE; ++i) s.carte_mescolate[i] = i;
  s.posto_scelto = 5;
  s.fase = Fase::mazzo;
  s.turno = 2;
  premi(Qt::Key_Space);
  EXPECT_EQ(s.carta_giocata, 5);
}

// The button that tells the pairs takes the keyboard while it shows, so that a
// screen reader reads it and Space presses it; then the cloth has it back.
TEST_F(TastieraTest, ThePairsButtonTakesTheKeyboardWhileItShows) {
  finestra->show();
  QApplication::setActiveWindow(finestra.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
  panno()->setFocus();
  QWidget* bottone = finestra->controllo(Controllo::ok_continua);
  finestra->testo(Controllo::ok_continua, "Ugo-Maria giocano in coppia");
  finestra->visibile(Controllo::ok_continua, true);
  EXPECT_EQ(finestra->focusWidget(), bottone);
  QTest::keyClick(bottone, Qt::Key_Space);
  EXPECT_FALSE(finestra->visibile(Controllo::ok_continua));
  EXPECT_EQ(finestra->focusWidget(), panno());
}

// The players' names in the panel are reached with Tab, and Space or Enter
// shows a profile as a click does.
TEST_F(TastieraTest, APlayersNameInThePanelOpensItsProfileFromTheKeyboard) {
  auto* pannello = static_cast<PannelloPartner*>(finestra->controllo(Controllo::partner));
  int aperti = 0;
  for (int i = 1; i <= 3; ++i) {
    NomeGiocatore* nome = pannello->etichetta(i);
    EXPECT_TRUE(nome->focusPolicy() & Qt::TabFocus);
    nome->al_clic = [&aperti] { ++aperti; };
    QTest::keyClick(nome, i == 2 ? Qt::Key_Return : Qt::Key_Space);
    QTest::keyClick(nome, Qt::Key_A);
  }
  EXPECT_EQ(aperti, 3);
  // The players' option buttons carry no text but are named for a screen reader.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(pannello->opzione(3))->text(QAccessible::Name),
            "Maria");
}

}  // namespace
}  // namespace cartavolo
