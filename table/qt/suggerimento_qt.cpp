// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/qt/suggerimento_qt.h"

#include <QAction>

#include "model/testi.h"
#include "platform/contesto.h"
#include "table/annunci.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "table/qt/tastiera_qt.h"

namespace cartavolo {

// Parented to the cloth, so it lives as long as it; iscrizione_ subscribes suggeritore_ to the
// game's events, so suggeritore_ must stay declared before it.
SuggerimentoTavolo::SuggerimentoTavolo(FinestraTavolo& finestra, TastieraTavolo& tastiera,
                                       Contesto& ctx)
    : QObject(finestra.centralWidget()),
      tastiera_(tastiera),
      suggeritore_(ctx),
      iscrizione_(ctx.eventi, suggeritore_) {
  connect(finestra.voce(VoceMenu::suggerimento), &QAction::triggered, this, [this] { chiedi(); });
  // The keyboard's frame repaints the hand strip as it moves, so the hint's frame is drawn again
  // over it.
  tastiera.fuoco().dopo_cornice = [this] { suggeritore_.ridipingi(); };
}

void SuggerimentoTavolo::chiedi() {
  const std::optional<Mossa> m = suggeritore_.mostra();
  // Outside the human's choice of a card, mostra gives no move, and the fixed "not now" text is
  // announced instead.
  const std::string testo = m ? frase_suggerimento(*m) : testi::SUGGERIMENTO_NON_ORA;
  tastiera_.barra().annuncia(QString::fromStdString(testo), tastiera_.notifica);
}

}  // namespace cartavolo
