// SPDX-License-Identifier: GPL-3.0-or-later
// The hint on the table window: "Suggerimento" in the "Partita" menu, or its
// key, frames the move suggested (suggeritore.h) and says it in words through
// the announcements' bar, so that a screen reader hears it too; out of the
// human's turn it says when a hint may be asked for.
#pragma once

#include <QObject>

#include "model/eventi.h"
#include "table/suggeritore.h"

namespace cartavolo {

struct Contesto;
class FinestraTavolo;
class TastieraTavolo;

class SuggerimentoTavolo : public QObject {
  Q_OBJECT

 public:
  SuggerimentoTavolo(FinestraTavolo& finestra, TastieraTavolo& tastiera, Contesto& ctx);

  Suggeritore& suggeritore() { return suggeritore_; }
  void chiedi();

 private:
  TastieraTavolo& tastiera_;
  Suggeritore suggeritore_;
  Iscrizione iscrizione_;
};

}  // namespace cartavolo
