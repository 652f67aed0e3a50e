// SPDX-License-Identifier: GPL-3.0-or-later
// The real table window over the headless clock, sound and chance, with the
// human and the three computer players to seat and the table's painter and
// sound listening: what the window tests share.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>

#include "game/mano.h"
#include "game/mazzo.h"
#include "game/partita.h"
#include "game/stadi_di_base.h"
#include "game/seggi.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "platform/qt/immagini_svg.h"
#include "table/ascoltatori_tavolo.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "table/pressione.h"
#include "table/turno_umano.h"

namespace cartavolo::prova {

// One hand and no more: dealt by seat 4 from a shuffled deck, seat 1 to play
// first; FineMano leaves the match loop when it is over.
struct FineMano {};

class StadiUnaMano : public StadiDiBase {
 public:
  void sorteggio_cartaio(Contesto& ctx) override {
    mescola_mazzo(ctx);
    ctx.s.cartaio = 4;
    ctx.s.turno = 1;
  }
  void gioca_mano(Contesto& ctx) override {
    Gioco(ctx);
    throw FineMano{};
  }
};

class TavoloQtProva : public ::testing::Test {
 protected:
  TavoloQtProva(std::uint64_t seme, std::uint64_t seme_mazzo) : casuale(seme), mazzo(seme_mazzo) {}

  // The cards, a new window and a context over it.
  void apri() {
    QString errore;
    ASSERT_TRUE(immagini.carica(QCoreApplication::applicationDirPath() + "/carte", errore))
        << errore.toStdString();
    finestra = std::make_unique<FinestraTavolo>(immagini);
    ctx = std::make_unique<Contesto>(
        Piattaforma{finestra->superficie(), ciclo, suoni, *finestra, casuale, mazzo});
  }
  // The four seats taken, the table listening, and presses on the cloth
  // handed to the game.
  void siedi() {
    umano = std::make_unique<GiocatoreUmano>(*ctx);
    seggi = std::make_unique<Seggi>(*ctx, *umano);
    ascoltatori = std::make_unique<AscoltatoriTavolo>(*ctx);
    finestra->alla_pressione = [this](QPointF p) { Form_MouseDown(*ctx, p.x(), p.y()); };
  }
  // On the small offscreen screen start-up asks whether to go on: Yes.
  void rispondi_se_schermo_piccolo() {
    if (!schermo_piccolo(*finestra)) return;
    QTimer::singleShot(0, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box) box->button(QMessageBox::Yes)->click();
    });
  }
  QWidget* panno() { return finestra->centralWidget(); }

  ImmaginiSvg immagini;
  std::unique_ptr<FinestraTavolo> finestra;
  CicloVirtuale ciclo;
  SuoniMuti suoni;
  CasualeSeme casuale, mazzo;
  std::unique_ptr<Contesto> ctx;
  std::unique_ptr<GiocatoreUmano> umano;
  std::unique_ptr<Seggi> seggi;
  std::unique_ptr<AscoltatoriTavolo> ascoltatori;
};

}  // namespace cartavolo::prova
