// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/qt/tastiera_qt.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "table/qt/accessibile_qt.h"
#include "table/qt/finestra_tavolo_qt.h"

namespace cartavolo {

TastieraTavolo::TastieraTavolo(FinestraTavolo& finestra, Contesto& ctx)
    : QObject(finestra.centralWidget()),
      finestra_(finestra),
      ctx_(ctx),
      panno_(finestra.centralWidget()),
      barra_(panno_),
      annunciatore_(ctx.s, [this](const std::string& t) {
        barra_.annuncia(QString::fromStdString(t), notifica);
      }),
      iscrizione_annunci_(ctx.eventi, annunciatore_) {
  ctx.eventi.aggiungi(*this);
  // Clicked or tabbed to, the cloth takes the keys; it shows a card's frame,
  // not the toolkit's focus rectangle.
  panno_->setFocusPolicy(Qt::StrongFocus);
  panno_->installEventFilter(this);
  finestra.con_i_controlli(this, [this] {
    pannello_ = finestra_.controllo(Controllo::partner);
    continua_ = finestra_.controllo(Controllo::ok_continua);
    pannello_->installEventFilter(this);
    continua_->installEventFilter(this);
  });
  fuoco_.al_cambio = [this] { fuoco_cambiato(); };
  notifica = [](QAccessibleEvent* e) { QAccessible::updateAccessibility(e); };
  collega_accessibilita(panno_);
}

TastieraTavolo::~TastieraTavolo() {
  scollega_accessibilita(panno_);
  ctx_.eventi.togli(*this);
}

bool TastieraTavolo::eventFilter(QObject* oggetto, QEvent* e) {
  if (oggetto == pannello_ && e->type() == QEvent::Hide) {
    // The panel confirmed: the draw for the deal follows, played on the cloth.
    // (The panel's own controls may not know yet that they are hidden.)
    panno_->setFocus(Qt::OtherFocusReason);
    // The name's hints go when the pointer crosses the panel; a player who
    // never moved the mouse would keep them over the table all match.
    finestra_.visibile(Controllo::adv, false);
    finestra_.visibile(Controllo::pl_adv, false);
  } else if (oggetto == continua_ && e->type() == QEvent::Show) {
    // The pairs drawn: the button that tells them takes the keys, and a
    // screen reader reads it.
    continua_->setFocus(Qt::OtherFocusReason);
  } else if (oggetto == continua_ && e->type() == QEvent::Hide) {
    panno_->setFocus(Qt::OtherFocusReason);
  } else if (oggetto == panno_ && e->type() == QEvent::KeyPress) {
    if (!tasto(static_cast<QKeyEvent*>(e))) return false;
    // A card played with a capture owed: the check begins once this handler
    // has returned, and the frame then moves to the table.
    mostra_dopo();
    return true;
  } else if (oggetto == panno_ && e->type() == QEvent::FocusIn) {
    fuoco_cambiato();
  }
  return false;
}

// The keys of the table; with Ctrl or Alt a key is left to the menus.
bool TastieraTavolo::tasto(QKeyEvent* e) {
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const int k = e->key();
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return fuoco_.tasto(ctx_, Tasto::cifra, k - Qt::Key_0);
  switch (k) {
    case Qt::Key_Left:
      return fuoco_.tasto(ctx_, Tasto::sinistra);
    case Qt::Key_Right:
      return fuoco_.tasto(ctx_, Tasto::destra);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return fuoco_.tasto(ctx_, Tasto::invio);
    case Qt::Key_Space:
      return fuoco_.tasto(ctx_, Tasto::spazio);
    case Qt::Key_Tab:
      return fuoco_.tasto(ctx_, Tasto::tab);
    case Qt::Key_Backtab:
      return fuoco_.tasto(ctx_, Tasto::tab_indietro);
    default:
      return false;
  }
}

// The table is in play: the cloth takes the keyboard, unless the player is
// in the panel (its name box) or in another control of the window.
void TastieraTavolo::prendi_fuoco() {
  if (pannello_ && pannello_->isVisible()) return;
  const QWidget* attuale = panno_->window()->focusWidget();
  if (attuale && attuale != panno_ && attuale->isVisible()) return;
  panno_->setFocus(Qt::OtherFocusReason);
}

void TastieraTavolo::fuoco_cambiato() {
  if (!panno_->hasFocus()) return;
  if (QAccessibleInterface* carta = interfaccia_fuoco(*this)) {
    QAccessibleEvent e(carta, QAccessible::Focus);
    notifica(&e);
  }
}

void TastieraTavolo::aggiorna() {
  aggiorna_liste(*this, notifica);
}

void TastieraTavolo::su(const CartaData&) {
  aggiorna();
}

void TastieraTavolo::su(const CartaInTavola&) {
  aggiorna();
}

// The hand is sorted as it begins.
void TastieraTavolo::su(const InizioMano&) {
  aggiorna();
}

void TastieraTavolo::su(const InizioTurno& e) {
  if (e.seggio != 1) return;
  prendi_fuoco();
  fuoco_cambiato();
  mostra_dopo();
}

// Served by the wait that follows (the human's wait for a card, or the
// capture check); the frame's own guards say whether it is its moment.
void TastieraTavolo::mostra_dopo() {
  QTimer::singleShot(0, this, [this] { fuoco_.mostra(ctx_); });
}

void TastieraTavolo::su(const CartaGiocata&) {
  aggiorna();
}

// Space on the focused card: a reader hears it checked or unchecked.
void TastieraTavolo::su(const SegnoUmano& e) {
  if (QAccessibleInterface* carta = interfaccia_carta(*this, e.carta)) {
    QAccessible::State cambiato;
    cambiato.checked = true;
    QAccessibleStateChangeEvent ev(carta, cambiato);
    notifica(&ev);
  }
}

void TastieraTavolo::su(const FineGiocata&) {
  fuoco_.cancella_cornice(ctx_);
  aggiorna();
}

void TastieraTavolo::su(const RaccoltaFinale&) {
  fuoco_.ricomincia();
  aggiorna();
}

}  // namespace cartavolo
