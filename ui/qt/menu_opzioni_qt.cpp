// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/menu_opzioni_qt.h"

#include <QAction>
#include <QEvent>
#include <QPushButton>
#include <functional>

#include "platform/contesto.h"
#include "storage/grafico_statistiche.h"
#include "model/colori.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "ui/menu_opzioni.h"

namespace cartavolo {

namespace {

// Calls `azione` whenever the pointer moves over the watched widget.
class AlMovimento : public QObject {
 public:
  // The filter is a child of `padre` and is deleted with it.
  AlMovimento(QObject* padre, std::function<void()> azione)
      : QObject(padre), azione_(std::move(azione)) {}

 protected:
  // Returning false never consumes the move, so the watched widget still handles it.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseMove) azione_();
    return false;
  }

 private:
  std::function<void()> azione_;
};

// The window is the context, so these connections end when it is destroyed.
void collega(FinestraTavolo& f, VoceMenu v, std::function<void()> azione) {
  QObject::connect(f.voce(v), &QAction::triggered, &f, std::move(azione));
}

}  // namespace

// Every lambda holds `ctx` by reference, so the context must outlive the window's actions and
// buttons.
void collega_menu_opzioni(FinestraTavolo& f, Contesto& ctx) {
  collega(f, VoceMenu::tipogioco0, [&ctx] { menu_tipogioco_Click(ctx, 0); });
  collega(f, VoceMenu::tipogioco2, [&ctx] { menu_tipogioco_Click(ctx, 2); });
  collega(f, VoceMenu::score1, [&ctx] { menu_score_Click(ctx, 1); });
  collega(f, VoceMenu::score2, [&ctx] { menu_score_Click(ctx, 2); });
  collega(f, VoceMenu::velocita1, [&ctx] { velocita_gioco_Click(ctx, 1); });
  collega(f, VoceMenu::velocita2, [&ctx] { velocita_gioco_Click(ctx, 2); });
  collega(f, VoceMenu::velocita3, [&ctx] { velocita_gioco_Click(ctx, 3); });
  collega(f, VoceMenu::cancella_statistiche, [&ctx] { cancella_statistiche_Click(ctx); });
  collega(f, VoceMenu::avversari_normali,
          [&ctx] { menu_avversari_Click(ctx, Avversari::normali); });
  collega(f, VoceMenu::avversari_campioni,
          [&ctx] { menu_avversari_Click(ctx, Avversari::campioni); });

  f.con_i_controlli(&f, [&f, &ctx] {
    const Controllo bottoni[] = {Controllo::cmd_stat1, Controllo::cmd_stat2, Controllo::cmd_stat3};
    // Button cmd_stat1 gets i = 1, found at bottoni[0], up to cmd_stat3 with i = 3.
    for (int i = 1; i <= 3; ++i) {
      // The three statistics controls must be QPushButtons for this cast and the clicked signal.
      auto* b = static_cast<QPushButton*>(f.controllo(bottoni[i - 1]));
      f.colore(bottoni[i - 1], colori::riquadro_grafico);
      QObject::connect(b, &QPushButton::clicked, &f, [&ctx, i] { CMDStat_Click(ctx, i); });
      // Without tracking, move events arrive only while a button is held, so plain hovering would
      // never reach the filter.
      b->setMouseTracking(true);
      b->installEventFilter(new AlMovimento(b, [&ctx, i] { CMDStat_MouseMove(ctx, i); }));
    }
  });
}

}  // namespace cartavolo
