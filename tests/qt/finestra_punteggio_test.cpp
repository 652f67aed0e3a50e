// SPDX-License-Identifier: GPL-3.0-or-later
// The real score window, offscreen, after hands the game itself played: the
// rows and totals in place, the primiera and captured cards painted, the
// menu's commands, a long match scrolling, and quitting from the wait.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <cmath>
#include <memory>

#include "game/mano.h"
#include "game/salvataggio.h"
#include "game/simulazione.h"
#include "model/colori.h"
#include "platform/qt/ciclo_eventi_qt.h"
#include "scoring/layout_punteggio.h"
#include "scoring/mostra_punteggio.h"
#include "scoring/punti.h"
#include "scoring/qt/finestra_punteggio_qt.h"
#include "scoring/risultato.h"
#include "scoring/settanta.h"

namespace cartavolo {
namespace {

namespace cp = colori_punteggio;
namespace lp = layout_punteggio;

Colore testo_di(const QLabel* l) {
  return l->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF;
}

// Where a widget lies in another's coordinates.
QRect in(const QWidget* w, const QWidget* rispetto) {
  return QRect(w->mapTo(rispetto, QPoint(0, 0)), w->size());
}

class FinestraPunteggioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString errore;
    ASSERT_TRUE(immagini.carica(QCoreApplication::applicationDirPath() + "/carte", errore))
        << errore.toStdString();
    ImpostazioniSim imp;
    imp.estrazioni = std::make_unique<CasualeSeme>(11);
    imp.casuale_mazzo = std::make_unique<CasualeSeme>(12);
    sim = std::make_unique<Simulazione>(std::move(imp));
    Stato& s = sim->contesto().s;
    s.nomi_coppia = {"", "Player-Maria", "Matteo-Carlo"};
    s.punti_vittoria = 11;
    s.fine_partita = true;
    finestra = std::make_unique<FinestraPunteggio>(immagini, s);
    in_ascolto = std::make_unique<FoglioInAscolto>(*finestra);
    iscrizioni.emplace_back(std::make_unique<Iscrizione>(sim->contesto().eventi, *in_ascolto));
    iscrizioni.emplace_back(std::make_unique<Iscrizione>(sim->contesto().eventi, punti));
    // The table's cards at the size this screen gives them.
    const QSize schermo = finestra->size();
    s.larghezza_carta = 100 * schermo.width() * 15 / 15432.0;
    s.altezza_carta = 186 * schermo.height() * 15 / 12360.0;
  }

  Stato& s() { return sim->contesto().s; }
  CicloVirtuale& ciclo() { return dynamic_cast<CicloVirtuale&>(sim->contesto().p.ciclo); }

  // A hand played to its end and shown on the sheet; `scelta` is the user's
  // command while the sheet waits. Returns the hand's row as risultato writes it.
  RigaPunteggio mano(QAction* scelta) {
    sim->gioca_mano();
    ciclo().eventi.push_back([scelta] { scelta->trigger(); });
    mostra_punteggio(sim->contesto(), *finestra);
    return riga_della_mano(punti.ultimi);
  }

  // The hand's points as they were told.
  struct Punti : Ascoltatore {
    void su(const PuntiDellaMano& p) override { ultimi = p; }
    PuntiDellaMano ultimi;
  } punti;

  // The pixels of card `id` as the sheet paints it over the card band at r.
  QImage attesa(int id, const Rettangolo& r) {
    const QSize d(std::lround(r.width), std::lround(r.height));
    QImage img(d, QImage::Format_RGB32);
    img.fill(QColor::fromRgb(cp::fascia));
    QPainter(&img).drawImage(0, 0, immagini.immagine(id, d));
    return img;
  }
  QImage dipinta(const Rettangolo& r, QSize d) {
    return finestra->immagine().copy(QRect(QPoint(std::lround(r.left), std::lround(r.top)), d));
  }

  ImmaginiSvg immagini;
  std::unique_ptr<Simulazione> sim;
  std::unique_ptr<FinestraPunteggio> finestra;
  std::unique_ptr<FoglioInAscolto> in_ascolto;
  std::vector<std::unique_ptr<Iscrizione>> iscrizioni;
};

TEST_F(FinestraPunteggioTest, TwoHandsRowsTotalsPicturesAndCapturedCards) {
  const RigaPunteggio prima = mano(finestra->voce_continua());
  EXPECT_FALSE(s().fine_partita);
  EXPECT_FALSE(finestra->isVisible());
  EXPECT_TRUE(finestra->caricata());
  const RigaPunteggio seconda = mano(finestra->voce_nuova_partita());
  EXPECT_TRUE(s().fine_partita);
  ASSERT_TRUE(finestra->isVisible());
  EXPECT_EQ(finestra->windowTitle(), "Lumarvento - Cartavolo");

  QWidget* tela = finestra->tela();
  const int cw = tela->width();
  const QRect area = finestra->area_righe()->geometry();
  ASSERT_EQ(finestra->righe(), 2);
  const RigaPunteggio* righe[] = {&prima, &seconda};
  for (int r = 0; r < 2; ++r)
    for (int c = 1; c <= 2; ++c)
      for (int k = 0; k < 5; ++k) {
        const QLabel* cella = finestra->cella(r, c, k);
        const QRect g = in(cella, tela);
        const auto& attese = c == 1 ? righe[r]->coppia1 : righe[r]->coppia2;
        EXPECT_EQ(cella->text().toStdString(), attese[k]) << r << "/" << c << "/" << k;
        EXPECT_EQ(g.left(), (c == 1 ? 0 : cw - 325) + 63 * k);
        EXPECT_EQ(g.top(), area.top() + 22 * r);
        EXPECT_EQ(g.size(), QSize(63, 22));
        EXPECT_TRUE(area.contains(g) && tela->rect().contains(g)) << r << "/" << c << "/" << k;
        EXPECT_TRUE(cella->isVisible());
        EXPECT_EQ(testo_di(cella), cp::scritta);
      }
  // The headings stay above the rows; team 2's end inside the window.
  const QLabel* ultima = finestra->colonna(2, 4);
  EXPECT_EQ(ultima->text(), "Scope");
  EXPECT_EQ(in(ultima, tela).right(), cw - 11);
  EXPECT_EQ(in(ultima, tela).bottom() + 1, area.top());
  EXPECT_EQ(testo_di(ultima), cp::scritta);
  EXPECT_EQ(finestra->intestazione(2)->text(), "Matteo-Carlo");

  // The totals below the newest row, the leader's in red.
  const int p1 = s().punti_coppia1, p2 = s().punti_coppia2;
  for (int c = 1; c <= 2; ++c) {
    const QLabel* t = finestra->totale(c);
    const int mio = c == 1 ? p1 : p2, altro = c == 1 ? p2 : p1;
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->text().toStdString(), " " + std::to_string(mio));
    EXPECT_EQ(testo_di(t), mio > altro ? cp::in_testa : cp::scritta);
    EXPECT_EQ(in(t, tela), QRect(c == 1 ? 0 : cw - 325, area.top() + 44, 315, 22));
  }
  EXPECT_EQ(finestra->voce_continua()->isEnabled(), !partita_decisa(p1, p2, 11));

  // A primiera picture for each suit a team took, in the title band.
  for (int i = 1; i <= 8; ++i) {
    const int pos = s().pos_settanta[(i - 1) % 4 + 1][i <= 4 ? 1 : 2];
    const QLabel* img = finestra->immagine_settanta(i);
    EXPECT_EQ(img->isVisible(), pos != 11) << i;
    EXPECT_EQ(in(img, tela).top(), 0);
    EXPECT_TRUE(tela->rect().contains(in(img, tela))) << i;
  }

  // Each row's last card, inside the window, on the band: its right half,
  // which covers no other card.
  auto meta_destra = [](const QImage& img) {
    return img.copy(img.width() / 2, 0, img.width() - img.width() / 2, img.height());
  };
  const lp::FasciaCarte f = lp::fascia_carte(tela->height(), s().altezza_carta);
  const int n1 = s().num_prese, n2 = NUM_CARTE - s().num_prese;
  const struct {
    int n;
    int carta;
    double top;
  } ultime[] = {{n1, s().carte_prese[n1], f.riga1}, {n2, s().carte_prese[NUM_CARTE], f.riga2}};
  for (const auto& u : ultime) {
    ASSERT_GT(u.n, 0);
    const Rettangolo r =
        lp::carta_presa(u.n, u.n, u.top, s().larghezza_carta, s().altezza_carta, cw);
    const QImage carta = attesa(u.carta, r);
    EXPECT_EQ(meta_destra(dipinta(r, carta.size())), meta_destra(carta)) << u.carta;
    EXPECT_TRUE(finestra->immagine().rect().contains(
        QRect(QPoint(std::lround(r.left), std::lround(r.top)), carta.size())))
        << u.carta;
  }
  EXPECT_LT(area.bottom(), f.top);
  EXPECT_EQ(finestra->immagine().pixel(cw / 2, std::lround(f.top) + 2) & 0xFFFFFF, cp::fascia);
}

// A match put back from disk: its rows go on a fresh window unseen, and the
// next hand's score shows them above its own, laid out as if never closed.
TEST_F(FinestraPunteggioTest, ASavedMatchsRowsComeBackUnseenAndShowWithTheNextHand) {
  Salvataggio salvataggio(sim->contesto(), "");
  Iscrizione segue(sim->contesto().eventi, salvataggio);
  ++s().numero_mano;
  const RigaPunteggio prima = mano(finestra->voce_continua());
  const PartitaSalvata salvata = salvataggio.partita(Momento::tra_mani);
  const std::string totale1 = finestra->totale(1)->text().toStdString();

  FinestraPunteggio ripresa(immagini, s());
  Salvataggio rimette(sim->contesto(), "", &ripresa);
  rimette.rimetti_partita(salvata);
  EXPECT_FALSE(ripresa.isVisible());
  ASSERT_EQ(ripresa.righe(), 1);
  EXPECT_EQ(ripresa.totale(1)->text().toStdString(), totale1);

  iscrizioni.clear();
  FoglioInAscolto sul_foglio(ripresa);
  Iscrizione ascolta(sim->contesto().eventi, sul_foglio);
  Iscrizione conta(sim->contesto().eventi, punti);
  sim->gioca_mano();
  ciclo().eventi.push_back([&ripresa] { ripresa.voce_nuova_partita()->trigger(); });
  mostra_punteggio(sim->contesto(), ripresa);
  ASSERT_EQ(ripresa.righe(), 2);
  const QRect area = ripresa.area_righe()->geometry();
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(ripresa.cella(0, 1, k)->text().toStdString(), prima.coppia1[k]);
    EXPECT_EQ(ripresa.cella(0, 2, k)->text().toStdString(), prima.coppia2[k]);
    EXPECT_EQ(in(ripresa.cella(1, 1, k), ripresa.tela()).top(), area.top() + 22);
  }
  EXPECT_EQ(ripresa.cella(1, 1, 0)->text().toStdString(), riga_della_mano(punti.ultimi).coppia1[0]);
}

TEST_F(FinestraPunteggioTest, NuovaPartitaThenTheNextMatchLoadsItFresh) {
  mano(finestra->voce_continua());
  mano(finestra->voce_nuova_partita());
  ASSERT_EQ(finestra->righe(), 2);
  // The match loop records the match and unloads the sheet.
  finestra->scarica();
  s().punti_coppia1 = s().punti_coppia2 = 0;
  EXPECT_FALSE(finestra->isVisible());
  EXPECT_FALSE(finestra->caricata());

  mano(finestra->voce_continua());
  ASSERT_EQ(finestra->righe(), 1);
  const QRect area = finestra->area_righe()->geometry();
  EXPECT_EQ(in(finestra->cella(0, 1, 0), finestra->tela()).top(), area.top());
  EXPECT_EQ(in(finestra->totale(1), finestra->tela()).top(), area.top() + 22);
}

TEST_F(FinestraPunteggioTest, AfterFortyHandsTheNewestRowIsInSight) {
  // Totals that never decide the match, as in a long run of equal totals.
  s().punti_vittoria = 1000;
  for (int i = 0; i < 40; ++i) mano(finestra->voce_continua());
  mano(finestra->voce_nuova_partita());
  ASSERT_EQ(finestra->righe(), 41);
  ASSERT_TRUE(finestra->isVisible());

  QScrollArea* area = finestra->area_righe();
  QWidget* vista = area->viewport();
  auto in_vista = [&](const QWidget* w) { return vista->rect().contains(in(w, vista)); };
  for (int c = 1; c <= 2; ++c) {
    EXPECT_TRUE(in_vista(finestra->cella(40, c, 0))) << c;
    EXPECT_TRUE(in_vista(finestra->cella(40, c, 4))) << c;
    EXPECT_TRUE(in_vista(finestra->totale(c))) << c;
  }
  EXPECT_FALSE(in_vista(finestra->cella(0, 1, 0)));
  // The area ends above the card band; the newest row shows on screen.
  const QRect geo = area->geometry();
  const lp::FasciaCarte f = lp::fascia_carte(finestra->tela()->height(), s().altezza_carta);
  EXPECT_LT(geo.bottom(), f.top);
  const QImage schermo = finestra->grab().toImage();
  const QRect ultima = in(finestra->cella(40, 2, 2), finestra.get());
  EXPECT_EQ(schermo.pixel(ultima.left() + 3, ultima.top() + 3) & 0xFFFFFF, cp::etichetta);

  // Every earlier row can be scrolled to.
  area->verticalScrollBar()->setValue(0);
  EXPECT_TRUE(in_vista(finestra->cella(0, 1, 0)));
  EXPECT_TRUE(in_vista(finestra->cella(0, 2, 4)));
}

TEST_F(FinestraPunteggioTest, EsciAndTheCloseBoxEndTheProgramFromTheWait) {
  for (const bool esci : {true, false}) {
    CicloEventiQt attesa;
    Contesto& sim_ctx = sim->contesto();
    Contesto ctx(Piattaforma{sim_ctx.p.superficie, attesa, sim_ctx.p.suoni, sim_ctx.p.finestra,
                             sim_ctx.p.casuale, sim_ctx.p.casuale_mazzo});
    ctx.s = s();
    for (int id = 1; id <= NUM_CARTE; ++id) ctx.s.carte_prese[id] = id;
    ctx.s.num_prese = 12;
    completa_prese(ctx.s);
    calcsettanta(ctx.s);
    FinestraPunteggio f(immagini, ctx.s);
    int chiusure = 0;
    f.alla_chiusura = [&] {
      ++chiusure;
      attesa.chiudi();
    };
    QTimer::singleShot(0, &f, [&f, esci] {
      if (esci)
        f.voce_esci()->trigger();
      else
        f.close();
    });
    EXPECT_THROW(mostra_punteggio(ctx, f), Uscita) << esci;
    EXPECT_EQ(chiusure, 1) << esci;
    EXPECT_FALSE(f.isVisible()) << esci;
    EXPECT_FALSE(ctx.s.scelta_score) << esci;
  }
}

}  // namespace
}  // namespace cartavolo
