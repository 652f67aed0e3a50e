// SPDX-License-Identifier: GPL-3.0-or-later
// The table as Qt's accessibility shows it to a screen reader: the hand's
// and the table's cards by their Italian names, each card one object that
// moves between the lists, the focused card, the human's marks, and the
// announcements as notifications.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <algorithm>

#include "platform/contesto.h"
#include "platform/headless/headless.h"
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
  // Where it lies on the screen: the grid's place (4, 1).
  const Rettangolo p = layout::posto_griglia(ctx->s, 4, 1);
  EXPECT_EQ(asso->rect().topLeft(), panno()->mapToGlobal(QPoint(qRound(p.left), qRound(p.top))));
}

// A card is one object all game long: played, it leaves its list when the play
// is told, and it is told gone while the list still holds it; it keeps its
// name and never dies.
TEST_F(AccessibileTest, ACardLeavesItsListAndStaysItself) {
  QAccessibleInterface* mano = figlio(tavolo(), "La tua mano");
  QAccessibleInterface* carte = figlio(tavolo(), "Carte sul tavolo");
  QAccessibleInterface* sette = mano->child(0);
  std::vector<QAccessibleInterface*> genitori;
  tastiera->notifica = [&genitori](QAccessibleEvent* e) {
    registra(e);
    genitori.push_back(e->accessibleInterface()->parent());
  };
  Stato& s = ctx->s;
  s.mani(1, 1) += GIOCATA;
  EXPECT_EQ(mano->childCount(), 7);  // not before the game tells it
  ctx->eventi.emetti(CartaGiocata{1, 1, 7});
  EXPECT_EQ(mano->childCount(), 6);
  EXPECT_EQ(mano->child(0)->text(QAccessible::Name), "Cavallo di Bastoni");
  ASSERT_EQ(eventi.size(), 1u);
  EXPECT_EQ(eventi[0].tipo, QAccessible::ObjectDestroyed);
  EXPECT_EQ(eventi[0].nome, "Sette di Denari");
  EXPECT_EQ(genitori[0], mano);
  EXPECT_TRUE(sette->isValid());
  EXPECT_EQ(sette->text(QAccessible::Name), "Sette di Denari");
  EXPECT_TRUE(sette->state().invisible);

  // Laid on the table, the same object joins the table's list.
  eventi.clear();
  genitori.clear();
  s.tavolo(3, 1) = 7;
  ctx->eventi.emetti(FineGiocata{{1, 1, 7, {}, 3, 1}, false, false});
  EXPECT_EQ(nomi(carte),
            (QStringList{"Sette di Denari", "Asso di Spade", "Sette di Coppe", "Fante di Denari"}));
  EXPECT_EQ(carte->child(0), sette);
  EXPECT_EQ(sette->parent(), carte);
  EXPECT_FALSE(sette->state().invisible);
  ASSERT_FALSE(eventi.empty());
  EXPECT_EQ(eventi.back().tipo, QAccessible::ObjectCreated);
  EXPECT_EQ(genitori.back(), carte);
}

// Only the human's marks are the human's to hear as checked; a computer
// player's are told in words. Space on a card tells its new state.
TEST_F(AccessibileTest, OnlyTheHumansMarksShowAsChecked) {
  Stato& s = ctx->s;
  QAccessibleInterface* asso = figlio(tavolo(), "Carte sul tavolo")->child(0);
  EXPECT_TRUE(asso->state().checkable);
  s.carta[31].segnata = true;
  s.turno = 3;
  EXPECT_FALSE(asso->state().checked);
  s.turno = 1;
  EXPECT_TRUE(asso->state().checked);
  ctx->eventi.emetti(SegnoUmano{31, true, EsitoSegni::incompleti});
  ASSERT_FALSE(eventi.empty());
  EXPECT_EQ(eventi.back().tipo, QAccessible::StateChanged);
  EXPECT_EQ(eventi.back().nome, "Asso di Spade");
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

// Each announcement is a notification of its own in the bar, shown once with
// its words: a play and the turn that follows it within a millisecond both
// reach a reader whole, in order, however late it asks.
TEST_F(AccessibileTest, EachAnnouncementIsANotificationOfItsOwn) {
  Stato& s = ctx->s;
  QAccessibleInterface* barra = figlio(tavolo(), "Annunci");
  ASSERT_NE(barra, nullptr);
  EXPECT_EQ(barra->role(), QAccessible::StatusBar);
  EXPECT_EQ(barra->parent(), tavolo());
  s.turno = 3;
  ctx->eventi.emetti(InizioTurno{3});  // a computer's turn has no words
  ctx->eventi.emetti(FineGiocata{{3, 2, 9, {17, 32}, 0, 0}, false, true});
  s.turno = 1;
  ctx->eventi.emetti(InizioTurno{1});
  std::vector<Evento> mostrati;
  for (const Evento& e : eventi)
    if (e.tipo == QAccessible::ObjectShow) mostrati.push_back(e);
  ASSERT_EQ(mostrati.size(), 2u);
  EXPECT_EQ(mostrati[0].nome,
            "Maria gioca Cavallo di Denari e prende Sette di Coppe e Due di Spade. Scopa!");
  EXPECT_EQ(mostrati[1].nome, "Tocca a te: 7 carte in mano");
  ASSERT_EQ(barra->childCount(), 2);
  EXPECT_EQ(barra->child(0)->role(), QAccessible::Notification);
  EXPECT_EQ(barra->child(0)->text(QAccessible::Name), mostrati[0].nome);
  EXPECT_EQ(barra->child(0)->parent(), barra);

  // The bar keeps the last few; the oldest is told gone as it goes.
  for (int i = 0; i < BarraAnnunci::TENUTI; ++i) ctx->eventi.emetti(InizioTurno{1});
  EXPECT_EQ(barra->childCount(), BarraAnnunci::TENUTI);
  EXPECT_EQ(barra->child(0)->text(QAccessible::Name), "Tocca a te: 7 carte in mano");
  EXPECT_EQ(std::count_if(eventi.begin(), eventi.end(),
                          [](const Evento& e) { return e.tipo == QAccessible::ObjectDestroyed; }),
            2);
}

}  // namespace
}  // namespace cartavolo
