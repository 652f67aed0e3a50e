// SPDX-License-Identifier: GPL-3.0-or-later
// The table without a mouse and without sight: keys on the cloth go to the
// keyboard's focus (fuoco_tastiera.h), which hands them on as presses; the
// cloth takes the keyboard when the table is in play; and what happens on the
// table, heard from the game's events, reaches screen readers through Qt's
// accessibility: the cards' lists and states (accessibile_qt.h) and the
// announcements in words (annunci.h), spoken from the bar of annunci_qt.h.
#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "model/eventi.h"
#include "platform/contesto.h"
#include "table/annunci.h"
#include "table/fuoco_tastiera.h"
#include "table/qt/annunci_qt.h"

class QAccessibleEvent;
class QKeyEvent;
class QWidget;

namespace cartavolo {

class FinestraTavolo;

class TastieraTavolo : public QObject, public Ascoltatore {
  Q_OBJECT

 public:
  // Lives on the window's cloth and listens to ctx's events from then on.
  TastieraTavolo(FinestraTavolo& finestra, Contesto& ctx);
  ~TastieraTavolo() override;

  Contesto& contesto() { return ctx_; }
  FuocoTastiera& fuoco() { return fuoco_; }
  QWidget* panno() const { return panno_; }
  BarraAnnunci& barra() { return barra_; }

  // The cards that join or leave a list, and the turn.
  void su(const CartaData& e) override;
  void su(const CartaInTavola& e) override;
  void su(const InizioMano& e) override;
  void su(const InizioTurno& e) override;
  void su(const CartaGiocata& e) override;
  void su(const SegnoUmano& e) override;
  void su(const FineGiocata& e) override;
  void su(const RaccoltaFinale& e) override;

  bool eventFilter(QObject* oggetto, QEvent* e) override;

  // Where the accessibility events go: to Qt, which passes them on to the
  // screen reader's bridge while one listens (a test may read them here).
  std::function<void(QAccessibleEvent*)> notifica;

 private:
  bool tasto(QKeyEvent* e);
  void prendi_fuoco();
  void mostra_dopo();
  void fuoco_cambiato();
  void aggiorna();

  FinestraTavolo& finestra_;
  Contesto& ctx_;
  QWidget* panno_;
  // The name panel and the button that tells the pairs, once made.
  QWidget* pannello_ = nullptr;
  QWidget* continua_ = nullptr;
  FuocoTastiera fuoco_;
  BarraAnnunci barra_;
  // Told before this listener, so that a turn is announced before the focus
  // names its card.
  Annunciatore annunciatore_;
  Iscrizione iscrizione_annunci_;
};

}  // namespace cartavolo
