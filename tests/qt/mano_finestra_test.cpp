// SPDX-License-Identifier: GPL-3.0-or-later
// Whole hands in the real table window, offscreen, on the headless clock: the
// human's moves arrive as mouse presses on the cloth, computed from the layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <set>

#include "game/mano.h"
#include "game/mazzo.h"
#include "game/seggio_copione.h"
#include "game/stadi_di_base.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "platform/qt/ciclo_eventi_qt.h"
#include "platform/qt/immagini_svg.h"
#include "players/turno_computer.h"
#include "model/colori.h"
#include "table/disegno.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "table/layout.h"
#include "table/pressione.h"
#include "table/turno_umano.h"
#include "tests/presa_legale.h"
#include "tests/qt/tavolo_qt_prova.h"

namespace cartavolo {
namespace {

using prova::presa_legale;

struct FineMano {};

// The stages up to one hand: the chosen dealer deals, the hand is played, and
// the test looks at the table as the hand left it.
class StadiUnaMano : public StadiDiBase {
 public:
  StadiUnaMano(int variante, int cartaio) : variante_(variante), cartaio_(cartaio) {}
  void leggi_impostazioni(Contesto& ctx) override {
    StadiDiBase::leggi_impostazioni(ctx);
    ctx.s.tipo_gioco = variante_;
  }
  void sorteggio_cartaio(Contesto& ctx) override {
    mescola_mazzo(ctx);  // as the draw does: the variant without table cards deals this deck
    ctx.s.cartaio = cartaio_;
    ctx.s.turno = seggio_dopo(cartaio_);
  }
  void gioca_mano(Contesto& ctx) override {
    Gioco(ctx);
    throw FineMano{};
  }

 private:
  int variante_, cartaio_;
};

class ManoFinestraTest : public prova::TavoloQtProva {
 protected:
  ManoFinestraTest() : TavoloQtProva(11, 12) {}
  void SetUp() override {
    apri();
    siedi();
  }

  // Start-up, the set-up and one hand; the small offscreen screen's question is answered.
  void gioca(int variante, int cartaio) {
    rispondi_se_schermo_piccolo();
    StadiUnaMano stadi(variante, cartaio);
    EXPECT_THROW(avvio(*ctx, stadi), FineMano);
  }

  // A click on the cloth at table units (x, y), as the window system delivers it.
  void clicca(double x, double y, Qt::MouseButton tasto = Qt::LeftButton) {
    QTest::mouseClick(finestra->centralWidget(), tasto, Qt::NoModifier,
                      QPoint(qRound(x), qRound(y)));
  }
  void clicca_carta(int id, Qt::MouseButton tasto = Qt::LeftButton) {
    const Elemento& e = ctx->s.carta[id];
    clicca(e.left + ctx->s.larghezza_carta / 2, e.top + ctx->s.altezza_carta / 2, tasto);
  }

  // The human plays its lowest unplayed slot and marks a legal capture one
  // card at a time, with every button in turn; each wait serves one gesture.
  void umano_automatico() {
    ciclo.eventi.push_back([this] {
      if (prima_del_gesto) prima_del_gesto();
      const Stato& s = ctx->s;
      const Qt::MouseButton tasti[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
      const Qt::MouseButton tasto = tasti[gesti++ % 3];
      if (s.fase == Fase::gioco1) {
        int slot = 1;
        while (slot < s.carte_in_mano && s.mani(slot, 1) > GIOCATA) ++slot;
        const Rettangolo r = layout::carta_mano(s, 1, slot);
        clicca(r.left + s.larghezza_carta / 4, r.top + s.altezza_carta / 2, tasto);
        if (prima_carta == 0) prima_carta = s.carta_giocata;
        if (prima_carta == s.carta_giocata) pixel_giocata = dipinta(layout::carta_giocata(s));
      } else if (s.fase == Fase::verifica) {
        for (int id : presa_legale(s, s.carta_giocata))
          if (!selezionata(*ctx, id)) {
            clicca_carta(id, tasto);
            break;
          }
      }
      umano_automatico();
    });
  }

  // A double click as an X server delivers it to a widget: press, release,
  // double click (in place of the second press), release.
  void doppio_clic(QPointF p) {
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
      const bool giu = tipo != QEvent::MouseButtonRelease;
      QMouseEvent e(tipo, p, finestra->centralWidget()->mapToGlobal(p), Qt::LeftButton,
                    giu ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(finestra->centralWidget(), &e);
    }
  }

  QImage dipinta(const Rettangolo& r) {
    return finestra->superficie()
        .immagine()
        .copy(QRect(qRound(r.left), qRound(r.top), qRound(r.width) - 1, qRound(r.height) - 1))
        .convertToFormat(QImage::Format_RGB32);
  }

  std::function<void()> prima_del_gesto;
  int gesti = 0;
  int prima_carta = 0;
  QImage pixel_giocata;
};

TEST_F(ManoFinestraTest, WholeHandsInBothVariantsEndWithEveryCardAccountedFor) {
  struct Caso {
    int variante, cartaio, carte;
  };
  for (const Caso& c : {Caso{0, 1, 9}, Caso{2, 4, 10}}) {
    SCOPED_TRACE(c.variante);
    SetUp();
    ciclo.eventi.clear();
    suoni.carte = gesti = prima_carta = 0;
    umano_automatico();
    gioca(c.variante, c.cartaio);
    const Stato& s = ctx->s;
    EXPECT_EQ(s.giocate, 4 * c.carte);
    for (int seggio = 1; seggio <= 4; ++seggio)
      for (int slot = 1; slot <= c.carte; ++slot) EXPECT_GT(s.mani(slot, seggio), GIOCATA);
    std::set<int> tutte(s.carte_prese.begin() + 1, s.carte_prese.end());
    EXPECT_EQ(tutte.size(), 40u);
    EXPECT_EQ(*tutte.begin(), 1);
    // Every card dealt and every card played made the card sound.
    EXPECT_EQ(suoni.carte, 40 + 4 * c.carte);
    // The human's first card was shown at the played-card spot.
    ASSERT_NE(prima_carta, 0);
    const Rettangolo spot = layout::carta_giocata(s);
    QImage attesa(pixel_giocata.size(), QImage::Format_RGB32);
    attesa.fill(QColor::fromRgb(colori::panno));
    QPainter(&attesa).drawImage(
        0, 0, immagini.immagine(prima_carta, QSize(qRound(spot.width), qRound(spot.height))));
    EXPECT_EQ(pixel_giocata, attesa);
    // The hand's end: the cloth cleared, the pictures out of sight.
    EXPECT_EQ(s.carta[prima_carta].left, 2500);
  }
}

// Right and middle presses act as the left one does (the hands above are played
// with every button in turn); a double click on a table card is two presses.
TEST_F(ManoFinestraTest, ADoubleClickIsTwoPresses) {
  bool provato = false;
  prima_del_gesto = [this, &provato] {
    Stato& s = ctx->s;
    if (provato || s.fase != Fase::verifica) return;
    // A card that no capture of this card can take: its marks cannot end the check.
    const std::vector<int> legale = presa_legale(s, s.carta_giocata);
    for (int r = 1; r <= RIGHE; ++r)
      for (int c = 1; c <= COLONNE; ++c) {
        const int id = s.tavolo(c, r);
        if (id == 0 || valore(id) < valore(s.carta_giocata) ||
            std::find(legale.begin(), legale.end(), id) != legale.end())
          continue;
        const long prima = s.segni;
        const Elemento& e = s.carta[id];
        doppio_clic(QPointF(qRound(e.left + 10), qRound(e.top + 10)));
        EXPECT_EQ(s.segni, prima + 2);
        EXPECT_FALSE(selezionata(*ctx, id));
        provato = true;
        return;
      }
  };
  umano_automatico();
  gioca(0, 1);
  EXPECT_TRUE(provato) << "no capture check with a card it cannot take came up";
}

}  // namespace
}  // namespace cartavolo

namespace cartavolo {
namespace {

// The close box pressed while a capture is being animated, on the real event
// loop: the game unwinds from inside the animation's wait, and nothing of the
// hand runs after it.
TEST(UscitaDuranteLaMano, TheCloseBoxEndsTheGameMidCapture) {
  ImmaginiSvg immagini;
  QString errore;
  ASSERT_TRUE(immagini.carica(QCoreApplication::applicationDirPath() + "/carte", errore));
  FinestraTavolo finestra(immagini);
  CicloEventiQt ciclo;
  finestra.alla_chiusura = [&ciclo] { ciclo.chiudi(); };
  SuoniMuti suoni;
  CasualeSeme casuale(5), mazzo(6);
  Contesto ctx(Piattaforma{finestra.superficie(), ciclo, suoni, finestra, casuale, mazzo});
  SeggioCopione copione(ctx);
  Seggi seggi(ctx, copione);
  AscoltatoriTavolo tavolo(ctx);
  // A hundred times the highest speed, so that the deal is soon over; the close
  // comes once the capture light is on.
  struct Veloce : StadiDiBase {
    void leggi_impostazioni(Contesto& c) override {
      StadiDiBase::leggi_impostazioni(c);
      c.s.velocita = 3000;
    }
  } stadi;
  QTimer sorveglia;
  bool chiusa_in_presa = false;
  QObject::connect(&sorveglia, &QTimer::timeout, [&] {
    if (finestra.visibile(Controllo::led)) {
      chiusa_in_presa = true;
      finestra.close();
    }
  });
  sorveglia.start(5);
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box) box->button(QMessageBox::Yes)->click();
  });
  EXPECT_THROW(avvio(ctx, stadi), Uscita);
  EXPECT_TRUE(chiusa_in_presa);
  EXPECT_TRUE(ciclo.chiuso());
  EXPECT_LT(ctx.s.giocate, 36);
}

}  // namespace
}  // namespace cartavolo
