// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/qt/cronologia_qt.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

#include "model/testi.h"
#include "platform/contesto.h"
#include "table/layout.h"
#include "table/qt/finestra_tavolo_qt.h"

namespace cartavolo {

namespace {

// Before the first hand's measures the corner may be empty: the panel keeps
// room for a few lines all the same, still in the top corner.
constexpr int LARGHEZZA_MINIMA = 120;
constexpr int ALTEZZA_MINIMA = 60;

}  // namespace

PannelloCronologia::PannelloCronologia(FinestraTavolo& finestra, Contesto& ctx)
    : QObject(finestra.centralWidget()),
      ctx_(ctx),
      panno_(finestra.centralWidget()),
      voce_(finestra.voce(VoceMenu::cronologia)),
      cronologia_(ctx.s),
      iscrizione_(ctx.eventi, cronologia_) {
  panno_->installEventFilter(this);
  cronologia_.al_cambio = [this] { aggiorna(); };
  connect(voce_, &QAction::toggled, this, [this](bool si) { mostra(si); });
  // Made after the window's controls, so that it lies over them and follows
  // them when Tab goes round.
  finestra.con_i_controlli(this, [this] { crea_lista(); });
}

void PannelloCronologia::crea_lista() {
  lista_ = new QListWidget(panno_);
  lista_->setAccessibleName(testi::NOME_CRONOLOGIA);
  lista_->setWordWrap(true);
  lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lista_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setFocusPolicy(Qt::StrongFocus);
  QFont carattere("DejaVu Sans");
  carattere.setPointSizeF(9);
  lista_->setFont(carattere);
  lista_->setStyleSheet(
      "QListWidget { background: #F0F8F0; color: black; border: 1px solid #004000; }");
  lista_->addItem(testi::CRONOLOGIA_VUOTA);
  lista_->hide();
  lista_->installEventFilter(this);
  // What was logged or asked for before.
  aggiorna();
  if (voce_->isChecked()) mostra(true);
}

PannelloCronologia::~PannelloCronologia() {
  panno_->removeEventFilter(this);
}

void PannelloCronologia::mostra(bool si) {
  if (voce_->isChecked() != si) voce_->setChecked(si);  // comes back here through toggled
  if (!lista_ || si == lista_->isVisible()) return;
  if (!si) {
    const bool aveva_i_tasti = lista_->hasFocus();
    lista_->hide();
    if (aveva_i_tasti) panno_->setFocus(Qt::OtherFocusReason);
    return;
  }
  posiziona();
  lista_->show();
  lista_->raise();
  lista_->setCurrentRow(lista_->count() - 1);
  lista_->scrollToBottom();
  lista_->setFocus(Qt::OtherFocusReason);
}

void PannelloCronologia::aggiorna() {
  if (!lista_) return;
  const auto& righe = cronologia_.righe();
  if (vuota_ && !righe.empty()) {
    delete lista_->takeItem(0);
    vuota_ = false;
  }
  for (; tolte_viste_ < cronologia_.tolte() && lista_->count() > 0; ++tolte_viste_)
    delete lista_->takeItem(0);
  tolte_viste_ = cronologia_.tolte();
  for (auto i = static_cast<std::size_t>(lista_->count()); i < righe.size(); ++i)
    lista_->addItem(QString::fromStdString(righe[i]));
  // The cards may have been measured again since the panel was placed.
  if (lista_->isVisible()) posiziona();
  lista_->scrollToBottom();
}

void PannelloCronologia::posiziona() {
  const Rettangolo r = layout::cronologia(ctx_.s);
  lista_->setGeometry(qRound(r.left), qRound(r.top),
                      std::max(qRound(r.width), LARGHEZZA_MINIMA),
                      std::max(qRound(r.height), ALTEZZA_MINIMA));
}

bool PannelloCronologia::eventFilter(QObject* oggetto, QEvent* e) {
  if (oggetto == lista_ && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    panno_->setFocus(Qt::OtherFocusReason);
    return true;
  }
  // After the game's own handler has measured the table again.
  if (oggetto == panno_ && e->type() == QEvent::Resize && lista_ && lista_->isVisible())
    QTimer::singleShot(0, this, [this] { posiziona(); });
  return false;
}

}  // namespace cartavolo
