// SPDX-License-Identifier: GPL-3.0-or-later
// The table as Qt's accessibility shows it to a screen reader: the hand's
// and the table's cards by their Italian names, the focused card, what is
// told when the turn changes or a card is played.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "platform/qt/immagini_svg.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "table/layout.h"
#include "table/qt/tastiera_qt.h"
#include "tests/qt/tavolo_qt_prova.h"

namespace cartavolo {
namespace {

struct Evento {
  QAccessible::Event tipo;
  QString nome;
  QString descrizione;
};
std::vector<Evento> eventi;

void registra(QAccessibleEvent* e) {
  QAccessibleInterface* i = e->accessibleInterface();
  eventi.push_back({e->type(), i ? i->text(QAccessible::Name) : QString(),
                    i ? i->text(QAccessible::Description) : QString()});
}

QAccessibleInterface* figlio(QAccessibleInterface* genitore, const QString& nome) {
  for (int i = 0; i < genitore->childCount(); ++i)
    if (genitore->child(i)->text(QAccessible::Name) == nome) return genitore->child(i);
  return nullptr;
}

QStringList nomi(QAccessibleInterface* lista) {
  QStringList n;
  for (int i = 0; i < lista->childCount(); ++i) n << lista->child(i)->text(QAccessible::Name);
  return n;
}

class AccessibileTest : public prova::TavoloQtProva {
 protected:
  AccessibileTest() : TavoloQtProva(1, 2) {}
  void SetUp() override {
    apri();
    // Qt may have made the cloth an interface of its own already.
    ASSERT_NE(QAccessible::queryAccessibleInterface(panno()), nullptr);
    tastiera = std::make_unique<TastieraTavolo>(*finestra, *ctx);
    eventi.clear();
    tastiera->notifica = registra;

    // Nine cards in hand, slots 2 and 5 played; three cards on the table.
    Stato& s = ctx->s;
    s.nomi = {"", "Ugo", "Matteo", "Maria", "Carlo"};
    s.larghezza_carta = 80;
    s.altezza_carta = 140;
    s.centro_x = 512;
    s.centro_y = 384;
    s.x_tavolo = 300;
    s.y_tavolo = 170;
    s.carte_in_mano = 9;
    const int mano[] = {7, 130, 29, 35, 112, 19, 40, 21, 3};
    for (int k = 1; k <= 9; ++k) s.mani(k, 1) = static_cast<std::uint8_t>(mano[k - 1]);
    s.tavolo(1, 2) = 17;
    s.tavolo(2, 2) = 8;
    s.tavolo(4, 1) = 31;
    for (int id : {17, 8, 31}) s.carta[id].segnata = false;
  }
  void TearDown() override {
    tastiera.reset();
    ctx.reset();
    finestra.reset();
  }

  QAccessibleInterface* tavolo() { return QAccessible::queryAccessibleInterface(panno()); }

  std::unique_ptr<TastieraTavolo> tastiera;
};

TEST_F(AccessibileTest, TheTreeListsTheHandAndTheTableByName) {
  QAccessibleInterface* t = tavolo();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text(QAccessible::Name), "Tavolo");
  // The window's tree reaches the cloth.
  QAccessibleInterface* radice = QAccessible::queryAccessibleInterface(finestra.get());
  ASSERT_NE(radice, nullptr);
  bool trovato = false;
  for (QAccessibleInterface* i = t; i; i = i->parent()) trovato |= i->object() == finestra.get();
  EXPECT_TRUE(trovato);

  QAccessibleInterface* mano = figlio(t, "La tua mano");
  QAccessibleInterface* carte = figlio(t, "Carte sul tavolo");
  ASSERT_NE(mano, nullptr);
  ASSERT_NE(carte, nullptr);
  EXPECT_EQ(mano->role(), QAccessible::List);
  EXPECT_EQ(nomi(mano),
            (QStringList{"Sette di Denari", "Cavallo di Bastoni", "Cinque di Spade",
                         "Cavallo di Coppe", "Re di Spade", "Asso di Bastoni", "Tre di Denari"}));
  // The table in reading order: row 1's king of swords, then row 2.
  EXPECT_EQ(nomi(carte), (QStringList{"Asso di Spade", "Sette di Coppe", "Fante di Denari"}));
  QAccessibleInterface* asso = carte->child(0);
  EXPECT_EQ(asso->role(), QAccessible::ListItem);
  EXPECT_EQ(asso->parent(), carte);
  EXPECT_EQ(carte->indexOfChild(asso), 0);
  EXPECT_TRUE(asso->state().checkable);
  EXPECT_FALSE(asso->state().checked);
  ctx->s.carta[31].segnata = true;
  EXPECT_TRUE(asso->state().checked);
  // Where it lies on the screen: the grid's place (4, 1).
  const Rettangolo p = layout::posto_griglia(ctx->s, 4, 1);
  EXPECT_EQ(asso->rect().topLeft(), panno()->mapToGlobal(QPoint(qRound(p.left), qRound(p.top))));
  // A card played leaves the list.
  ctx->s.mani(1, 1) += GIOCATA;
  EXPECT_EQ(mano->childCount(), 6);
  EXPECT_EQ(mano->child(0)->text(QAccessible::Name), "Cavallo di Bastoni");
}

TEST_F(AccessibileTest, TheFocusedCardIsAnnouncedAsItMoves) {
  Stato& s = ctx->s;
  s.turno = 1;
  s.fase = Fase::gioco1;
  s.blocco_scelta = false;
  finestra->show();
  QApplication::setActiveWindow(finestra.get());
  panno()->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
  ASSERT_TRUE(panno()->hasFocus());
  eventi.clear();
  QTest::keyClick(panno(), Qt::Key_Right);
  ASSERT_FALSE(eventi.empty());
  EXPECT_EQ(eventi.back().tipo, QAccessible::Focus);
  EXPECT_EQ(eventi.back().nome, "Cavallo di Bastoni");
  QAccessibleInterface* focus = tavolo()->focusChild();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->text(QAccessible::Name), "Cavallo di Bastoni");
  EXPECT_TRUE(focus->state().focused);
  // While a capture is owed, Tab moves it onto the table's cards.
  s.fase = Fase::verifica;
  QTest::keyClick(panno(), Qt::Key_Tab);
  EXPECT_EQ(eventi.back().tipo, QAccessible::Focus);
  EXPECT_EQ(eventi.back().nome, "Asso di Spade");
  EXPECT_EQ(tavolo()->focusChild()->text(QAccessible::Name), "Asso di Spade");
}

TEST_F(AccessibileTest, TheTurnAPlayAndASweepAreTold) {
  Stato& s = ctx->s;
  auto ultimo_annuncio = [] {
    for (auto e = eventi.rbegin(); e != eventi.rend(); ++e)
      if (e->tipo == QAccessible::DescriptionChanged) return e->descrizione;
    return QString();
  };
  s.turno = 2;
  ctx->eventi.emetti(InizioTurno{2});
  EXPECT_EQ(ultimo_annuncio(), "Tocca a Matteo");
  EXPECT_EQ(tavolo()->text(QAccessible::Description), "Tocca a Matteo");
  s.turno = 1;
  ctx->eventi.emetti(InizioTurno{1});
  EXPECT_EQ(ultimo_annuncio(), "Tocca a te");
  ctx->eventi.emetti(FineGiocata{{3, 2, 9, {17, 32}, 0, 0}, false, true});
  EXPECT_EQ(ultimo_annuncio(),
            "Maria gioca Cavallo di Denari e prende Sette di Coppe e Due di Spade. Scopa!");
}

}  // namespace
}  // namespace cartavolo
