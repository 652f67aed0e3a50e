// SPDX-License-Identifier: GPL-3.0-or-later
// The game: the table window runs the start-up and the match loop, which waits
// in the event loop whenever it waits for anything.
#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

#include "model/contesto.h"
#include "game/misure.h"
#include "game/partita.h"
#include "game/stadi_di_base.h"
#include "platform/qt/ciclo_eventi_qt.h"
#include "platform/qt/immagini_svg.h"
#include "table/finestra_tavolo_qt.h"
#include "ui/menu_opzioni_qt.h"

using namespace cartavolo;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString cartella = QCoreApplication::applicationDirPath();
  ImmaginiSvg immagini;
  QString errore;
  if (!immagini.carica(cartella + "/carte", errore)) {
    std::fprintf(stderr, "cartavolo: %s\n", qPrintable(errore));
    return 1;
  }

  CicloEventiQt ciclo;
  SuoniMuti suoni;
  CasualeOrologio casuale;
  FinestraTavolo finestra(immagini);
  // Closing the window first closes the cycle the match loop may be waiting in, then quits the
  // application.
  finestra.alla_chiusura = [&ciclo] {
    ciclo.chiudi();
    QCoreApplication::quit();
  };
  // The one clock-seeded generator serves both as the play's draws and as the deck's.
  Contesto ctx(Piattaforma{
      finestra.superficie(), ciclo, suoni, finestra, casuale, casuale, cartella.toStdString(),
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()});
  finestra.al_ridimensionamento = [&ctx] { Form_Resize(ctx); };
  collega_menu_opzioni(finestra, ctx);
  StadiDiBase stadi;

  // Start-up runs from a zero-delay timer, so it begins only once app.exec() has the event loop
  // running, which the match loop waits in; an Uscita thrown out of it ends the game like a normal
  // return, and both quit.
  QTimer::singleShot(0, [&] {
    try {
      avvio(ctx, stadi);
    } catch (const Uscita&) {
    }
    QCoreApplication::quit();
  });
  return app.exec();
}
