// SPDX-License-Identifier: GPL-3.0-or-later
// The real table window over the headless clock, sound and chance, with the
// human and the three computer players to seat: what the window tests share.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>

#include "game/partita.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "platform/qt/immagini_svg.h"
#include "players/turno_computer.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "table/pressione.h"
#include "table/turno_umano.h"

namespace cartavolo::prova {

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
  // The four seats taken, and presses on the cloth handed to the game.
  void siedi() {
    ctx->giocatori = {nullptr, &umano, &computer[0], &computer[1], &computer[2]};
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
  GiocatoreUmano umano;
  std::array<GiocatoreComputer, 3> computer;
};

}  // namespace cartavolo::prova
