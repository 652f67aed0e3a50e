// SPDX-License-Identifier: GPL-3.0-or-later
// The table window the Qt measures paint on.
#pragma once

#include <QApplication>

#include "game/misure.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "platform/qt/immagini_svg.h"
#include "table/qt/finestra_tavolo_qt.h"

namespace cartavolo {

// The window shown at the screen's size, with a hand's measures.
struct Tavolo {
  Tavolo()
      : finestra(immagini()),
        ctx(Piattaforma{finestra.superficie(), ciclo, suoni, finestra, casuale, casuale}) {
    finestra.mostra();
    Stato& s = ctx.s;
    s.scala_carte = 1;
    s.carte_in_mano = 9;
    rapporti_finestra(ctx);
    misure_mano(ctx);
    misure_partita(ctx);
    QCoreApplication::processEvents();
  }
  static ImmaginiSvg& immagini() {
    static ImmaginiSvg carte = [] {
      ImmaginiSvg i;
      QString errore;
      i.carica(QCoreApplication::applicationDirPath() + "/carte", errore);
      return i;
    }();
    return carte;
  }
  FinestraTavolo finestra;
  CicloVirtuale ciclo;
  SuoniMuti suoni;
  CasualeSeme casuale{1};
  Contesto ctx;
};

}  // namespace cartavolo
