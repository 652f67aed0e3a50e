// SPDX-License-Identifier: GPL-3.0-or-later
// The table under a real X server with a window manager (tests/e2e/layout_x11.sh
// runs this at several screen sizes): the first hand is laid out on the cloth
// as the maximised window really has it, every dealt card wholly inside.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include "game/stadi_di_base.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "platform/qt/immagini_svg.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "table/layout.h"

namespace cartavolo {
namespace {

TEST(FinestraX11, TheFirstHandIsLaidOutOnTheMaximisedCloth) {
  if (QGuiApplication::platformName() != "xcb") {
    if (qEnvironmentVariableIsSet("CARTAVOLO_X11")) FAIL() << "not on an X server";
    GTEST_SKIP() << "needs an X server with a window manager";
  }
  ImmaginiSvg immagini;
  QString errore;
  ASSERT_TRUE(immagini.carica(QCoreApplication::applicationDirPath() + "/carte", errore));
  FinestraTavolo finestra(immagini);
  CicloVirtuale ciclo;
  SuoniMuti suoni;
  CasualeSeme casuale(3), mazzo(4);
  Contesto ctx(Piattaforma{finestra.superficie(), ciclo, suoni, finestra, casuale, mazzo});
  struct FinoAllaMano : StadiDiBase {
    void gioca_mano(Contesto&) override { throw Uscita{}; }
  } stadi;
  EXPECT_THROW(avvio(ctx, stadi), Uscita);
  // Whatever the window manager still had to do to the window, it has done.
  QElapsedTimer attesa;
  attesa.start();
  while (attesa.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

  const Stato& s = ctx.s;
  const QSize panno = finestra.centralWidget()->size();
  const QRect libero = finestra.screen()->availableGeometry();
  // The window fills the screen's free area and no more: the cloth's bottom
  // edge, where the human's hand lies, is on screen.
  EXPECT_GE(finestra.frameGeometry().height(), libero.height() - 2);
  const QPoint fondo = finestra.centralWidget()->mapToGlobal(QPoint(0, panno.height()));
  EXPECT_LE(fondo.y(), libero.bottom() + 1);
  EXPECT_EQ(2 * s.centro_x, panno.width());
  EXPECT_EQ(2 * s.centro_y, panno.height());
  auto dentro = [&panno](const Rettangolo& r) {
    return r.left >= 0 && r.top >= 0 && r.left + r.width <= panno.width() &&
           r.top + r.height <= panno.height();
  };
  for (int seggio = 1; seggio <= 4; ++seggio)
    for (int slot = 1; slot <= s.carte_in_mano; ++slot)
      EXPECT_TRUE(dentro(layout::carta_mano(s, seggio, slot))) << seggio << " " << slot;
  for (int c = 1; c <= COLONNE; ++c) EXPECT_TRUE(dentro(layout::posto_griglia(s, c, 3)));
  // The bottom hand's last card is on screen where the layout put it.
  const Rettangolo ultima = layout::carta_mano(s, 1, s.carte_in_mano);
  EXPECT_EQ(s.carta[s.mani(s.carte_in_mano, 1)].top, ultima.top);
  EXPECT_LT(layout::area_griglia(s).top + layout::area_griglia(s).height, ultima.top);
}

}  // namespace
}  // namespace cartavolo
