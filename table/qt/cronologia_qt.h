// SPDX-License-Identifier: GPL-3.0-or-later
// The hand's log on the table: a list over the cloth's top left corner
// (layout::cronologia), clear of the hands, one item a line of the log
// (cronologia.h), newest at the bottom and kept in view. "Cronologia" in the
// "Partita" menu, or its key, shows it with the keyboard on its newest line,
// so that a screen reader reads the list by its name and each line as an
// item; Escape gives the keys back to the cards, and the menu or the key
// again hides it.
#pragma once

#include <QObject>

#include "model/eventi.h"
#include "table/cronologia.h"

class QAction;
class QListWidget;
class QWidget;

namespace cartavolo {

struct Contesto;
class FinestraTavolo;

class PannelloCronologia : public QObject {
  Q_OBJECT

 public:
  PannelloCronologia(FinestraTavolo& finestra, Contesto& ctx);
  ~PannelloCronologia() override;

  // Null until the window's controls are made.
  QListWidget* lista() const { return lista_; }
  // Shows the panel (with the keys on it) or hides it, as the menu item is checked.
  void mostra(bool si);

  bool eventFilter(QObject* oggetto, QEvent* e) override;

 private:
  // Brings the list level with the log: the lines dropped leave its top, the
  // new ones join its bottom.
  void aggiorna();
  void posiziona();
  void crea_lista();

  Contesto& ctx_;
  QWidget* panno_;
  QAction* voce_;
  QListWidget* lista_ = nullptr;
  Cronologia cronologia_;
  Iscrizione iscrizione_;
  long tolte_viste_ = 0;
  // The list shows the empty log's line, which is no line of the log.
  bool vuota_ = true;
};

}  // namespace cartavolo
