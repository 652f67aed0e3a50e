// SPDX-License-Identifier: GPL-3.0-or-later
// The real table window offscreen with the game's own stages: the name and
// partner panel, and a run from the panel through the draws, two hands and
// "Nuova Partita" back to the panel, every user action made on the widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include "game/partita.h"
#include "game/stadi_partita.h"
#include "platform/contesto.h"
#include "model/testi.h"
#include "platform/headless/headless.h"
#include "platform/qt/ciclo_eventi_qt.h"
#include "platform/qt/immagini_svg.h"
#include "players/turno_computer.h"
#include "model/colori.h"
#include "table/disegno.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "table/layout.h"
#include "table/qt/pannello_partner_qt.h"
#include "table/pressione.h"
#include "table/turno_umano.h"
#include "tests/presa_legale.h"
#include "tests/qt/tavolo_qt_prova.h"

namespace cartavolo {
namespace {

void premi(QWidget* w, QPointF p) {
  QMouseEvent e(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

void passa(QWidget* w, QPointF p) {
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

void tasto(QWidget* w, int codice, const QString& testo = {},
           Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QKeyEvent giu(QEvent::KeyPress, codice, mod, testo);
  QCoreApplication::sendEvent(w, &giu);
  QKeyEvent su(QEvent::KeyRelease, codice, mod, testo);
  QCoreApplication::sendEvent(w, &su);
}

void digita(QWidget* w, const QString& testo) {
  for (QChar c : testo) tasto(w, c.unicode(), QString(c));
}

QColor colore_testo(const QWidget* w) {
  return w->palette().color(QPalette::WindowText);
}

class PartitaQt : public prova::TavoloQtProva {
 protected:
  PartitaQt() : TavoloQtProva(5, 6) {}
  void SetUp() override {
    apri();
    siedi();
    collega_pannello(*finestra, *ctx, [this] { ++nomi_accettati; });
    pannello = qobject_cast<PannelloPartner*>(finestra->controllo(Controllo::partner));
    ASSERT_NE(pannello, nullptr);
    pannello->nome()->al_rifiuto = [this] { ++rifiuti; };
    rispondi_se_schermo_piccolo();
  }
  // Runs the game, serving `utente` whenever a wait needs an action.
  void gioca(std::function<void()> utente) {
    std::function<void()> evento = [this, utente, &evento] {
      utente();
      ciclo.eventi.push_back(evento);
    };
    ciclo.eventi.push_back(evento);
    EXPECT_THROW(avvio(*ctx, stadi), Uscita);
  }

  StadiPartita stadi;
  PannelloPartner* pannello = nullptr;
  int nomi_accettati = 0, rifiuti = 0;
};

TEST_F(PartitaQt, ThePanelAtItsDesignSizeWithItsHandlers) {
  gioca([this] {
    FinestraTavolo& f = *finestra;
    ASSERT_TRUE(pannello->isVisible());
    const Stato& s = ctx->s;
    // Design sizes at 15 twips a pixel, whatever the window: the resize's
    // scaling leaves them as they are.
    f.dimensiona(Controllo::partner, 400, 400);
    EXPECT_EQ(pannello->size(), QSize(191, 176));
    EXPECT_EQ(f.controllo(Controllo::txt_adv)->size(), QSize(200, 176));
    EXPECT_EQ(f.controllo(Controllo::ok_continua)->size(), QSize(233, 41));
    EXPECT_EQ(f.controllo(Controllo::pl_adv)->size(), QSize(159, 19));
    // The hints' longest text fits its box.
    const QFontMetrics metriche(f.controllo(Controllo::pl_adv)->font());
    EXPECT_LT(metriche.horizontalAdvance(QString::fromUtf8(testi::NOME_DA_A)), 159 - 2);
    const Rettangolo avviso = f.geometria(Controllo::avviso);
    EXPECT_NEAR(avviso.left + avviso.width / 2, s.centro_x, 1);
    EXPECT_NEAR(avviso.top + avviso.height / 2, s.centro_y, 1);
    EXPECT_EQ(f.geometria(Controllo::partner).left, avviso.left + 15);
    EXPECT_EQ(f.geometria(Controllo::partner).top, avviso.top + 50);
    EXPECT_EQ(pannello->nome()->geometry(), QRect(64, 0, 40, 18));
    EXPECT_EQ(pannello->opzione(4)->geometry().topLeft(), QPoint(8, 84));
    // The texts stay inside their places: "Il tuo nome" left of the box, the
    // random choice's caption inside the panel.
    int titoli = 0;
    for (QLabel* l : pannello->findChildren<QLabel*>()) {
      if (l->text() != testi::IL_TUO_NOME) continue;
      ++titoli;
      EXPECT_LT(l->geometry().right(), 64);
    }
    EXPECT_EQ(titoli, 1);
    QRadioButton* casuale = pannello->opzione(1);
    EXPECT_LT(8 + casuale->sizeHint().width(), pannello->width());

    // OK refused without a choice, with the tooltip.
    pannello->ok()->click();
    EXPECT_FALSE(s.partner_confermato);
    EXPECT_EQ(pannello->ok()->toolTip(), testi::SCEGLI_PARTNER);

    // The name box: what breaks the files never enters, typed or pasted.
    CasellaNome* nome = pannello->nome();
    EXPECT_EQ(nome->text(), "Player");
    nome->clear();
    tasto(nome, Qt::Key_Space, " ");
    digita(nome, "An,n\"a");
    EXPECT_EQ(nome->text(), "Anna");
    EXPECT_EQ(rifiuti, 3);
    QApplication::clipboard()->setText(QString::fromUtf8("x£y"));
    tasto(nome, Qt::Key_V, {}, Qt::ControlModifier);
    EXPECT_EQ(nome->text(), "Anna");
    EXPECT_EQ(rifiuti, 4);
    nome->insert("\n");
    EXPECT_EQ(nome->text(), "Anna");
    digita(nome, "bella");
    EXPECT_EQ(nome->text(), "Annabe");  // six characters at most
    // Enter (the keypad's too) takes the name.
    tasto(nome, Qt::Key_Enter);
    EXPECT_EQ(s.nomi[1], "Annabe");
    EXPECT_EQ(nomi_accettati, 1);
    nome->setText("XMaria");
    tasto(nome, Qt::Key_Return);
    EXPECT_EQ(nome->text(), "Player");
    EXPECT_EQ(s.nomi[1], "Annabe");

    // The name hint switches for good at the first hover.
    EXPECT_EQ(f.testo(Controllo::pl_adv), testi::NOME_MAX);
    passa(nome, {5, 5});
    EXPECT_TRUE(f.visibile(Controllo::pl_adv));
    EXPECT_EQ(f.testo(Controllo::pl_adv), testi::NOME_DA_A);

    // Hovering a name turns it maroon; the panel's background turns all back
    // and hides the hint.
    passa(pannello->etichetta(2), {2, 2});
    EXPECT_EQ(colore_testo(pannello->etichetta(2)), QColor::fromRgb(colori::nome_sopra));
    EXPECT_NE(colore_testo(pannello->etichetta(1)), QColor::fromRgb(colori::nome_sopra));
    passa(pannello, {180, 170});
    EXPECT_NE(colore_testo(pannello->etichetta(2)), QColor::fromRgb(colori::nome_sopra));
    EXPECT_FALSE(f.visibile(Controllo::pl_adv));
    EXPECT_EQ(pannello->etichetta(1)->toolTip().toStdString(), testi::SUGGERIMENTO_PROFILO);
    EXPECT_EQ(pannello->opzione(1)->toolTip().toStdString(), testi::SUGGERIMENTO_CASUALE);

    // A press on a name shows the profile on white.
    auto* riquadro = qobject_cast<QTextEdit*>(f.controllo(Controllo::txt_adv));
    EXPECT_EQ(riquadro->palette().color(QPalette::Base), QColor::fromRgb(colori::riquadro_adv));
    premi(pannello->etichetta(3), {2, 2});
    EXPECT_EQ(riquadro->toPlainText().toStdString(), testi::PROFILO_CARLO);
    EXPECT_EQ(riquadro->palette().color(QPalette::Base), QColor::fromRgb(colori::profilo));

    // A choice, and OK is accepted.
    pannello->opzione(3)->click();
    pannello->ok()->click();
    EXPECT_TRUE(s.partner_confermato);
    EXPECT_EQ(pannello->ok()->toolTip(), "");
    throw Uscita{};
  });
}

// From the panel through a random draw, the dealing-pair draw, a whole hand
// and the score sheet to a second hand, and through "Nuova Partita" to the
// panel again. The score sheet is the stages' stand-in, answering from a script.
TEST_F(PartitaQt, FromThePanelThroughTwoHandsToThePanelAgain) {
  std::vector<bool> risposte = {false, true};  // Continua, Nuova Partita
  int mani = 0;
  stadi.mostra_punteggio = [&](Contesto& c) {
    ++mani;
    c.s.fine_partita = risposte.at(mani - 1);
  };
  int pannelli = 0, pressioni_mazzo = 0, carte_umano = 0;
  std::string annuncio;
  bool titolo = false;
  // The panel's picture is held only while the panel shows.
  int pannelli_con_immagine = 0, mazzi_con_immagine = 0;
  const auto immagine_avviso = [&] {
    return !qobject_cast<QLabel*>(finestra->controllo(Controllo::avviso))->pixmap().isNull();
  };
  gioca([&] {
    Stato& s = ctx->s;
    QWidget* ok_continua = finestra->controllo(Controllo::ok_continua);
    if (pannello->isVisible()) {
      // The pictures come with the first events once the window shows.
      QCoreApplication::processEvents();
      pannelli_con_immagine += immagine_avviso();
      if (++pannelli == 2) throw Uscita{};
      pannello->opzione(1)->click();
      pannello->ok()->click();
    } else if (ok_continua->isVisible()) {
      annuncio = qobject_cast<QPushButton*>(ok_continua)->text().toStdString();
      qobject_cast<QPushButton*>(ok_continua)->click();
    } else if (s.fase == Fase::mazzo) {
      ++pressioni_mazzo;
      mazzi_con_immagine += immagine_avviso();
      titolo = finestra->controllo(Controllo::testo)->isVisible();
      premi(panno(), {s.centro_x, s.centro_y});
    } else if (s.fase == Fase::gioco1 && s.turno == 1) {
      int slot = 1;
      while (slot < s.carte_in_mano && s.mani(slot, 1) > GIOCATA) ++slot;
      const Rettangolo r = layout::carta_mano(s, 1, slot);
      ++carte_umano;
      premi(panno(), {r.left + r.width / 4, r.top + r.height / 2});
    } else if (s.fase == Fase::verifica) {
      for (int id : prova::presa_legale(s, s.carta_giocata)) {
        if (selezionata(*ctx, id)) continue;
        premi(panno(), {s.carta[id].left + 5, s.carta[id].top + 5});
        return;
      }
      FAIL() << "no capture left to mark";
    } else {
      FAIL() << "nothing to do in phase " << static_cast<int>(s.fase);
    }
  });
  const Stato& s = ctx->s;
  EXPECT_EQ(pannelli, 2);
  EXPECT_EQ(pannelli_con_immagine, 2);
  EXPECT_EQ(mazzi_con_immagine, 0);
  EXPECT_EQ(mani, 2);
  EXPECT_EQ(carte_umano, 18);  // nine cards a hand
  EXPECT_GE(pressioni_mazzo, 4);
  EXPECT_TRUE(titolo);
  EXPECT_EQ(
      annuncio.rfind(" giocano in coppia\nVai alla scelta del Cartaro"),
      annuncio.size() - std::string(" giocano in coppia\nVai alla scelta del Cartaro").size());
  EXPECT_TRUE(annuncio.starts_with(s.nomi_coppia[1]) || annuncio.starts_with(s.nomi_coppia[2]));
  // Back at the panel, the new match from nothing.
  EXPECT_TRUE(pannello->isVisible());
  EXPECT_EQ(s.punti_coppia1 + s.punti_coppia2, 0);
  EXPECT_EQ(s.partner, 1);
  EXPECT_TRUE(pannello->opzione(1)->isChecked());
}

TEST_F(PartitaQt, TheCloseBoxEndsTheGameAtThePanel) {
  CicloEventiQt vero;
  Contesto c(Piattaforma{finestra->superficie(), vero, suoni, *finestra, casuale, mazzo});
  finestra->alla_chiusura = [&vero] { vero.chiudi(); };
  QTimer::singleShot(0, finestra.get(), [this] {
    QTimer::singleShot(50, finestra.get(), [this] { finestra->close(); });
  });
  EXPECT_THROW(avvio(c, stadi), Uscita);
  EXPECT_TRUE(vero.chiuso());
  EXPECT_FALSE(pannello->isHidden());  // shown on a window now closed
  EXPECT_FALSE(c.s.partner_confermato);
}

}  // namespace
}  // namespace cartavolo
