// SPDX-License-Identifier: GPL-3.0-or-later
// The table window: a maximised, fixed window whose cloth shows the backing
// image the game paints on, with the menu bar and the few controls the game
// places over the cloth.
#pragma once

#include <QMainWindow>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "platform/finestra.h"
#include "platform/qt/immagini_svg.h"
#include "platform/qt/superficie_qt.h"

class QAction;
class QLabel;
class QMenu;

namespace cartavolo {

class PannoTavolo;

class FinestraTavolo : public QMainWindow, public Finestra {
  Q_OBJECT

 public:
  explicit FinestraTavolo(ImmaginiSvg& immagini);
  ~FinestraTavolo() override;

  SuperficieQt& superficie() { return superficie_; }
  // The cloth shows at once what the game has painted on it.
  void mostra_subito();
  // Called when the program is to end (close box, "&Esci" answered Yes).
  std::function<void()> alla_chiusura;
  // A mouse press on the cloth, in table units.
  std::function<void(QPointF)> alla_pressione;
  // The window's size changed.
  std::function<void()> al_ridimensionamento;
  // Runs `f` once the window is first on the screen: start-up work the first
  // sight of the table need not wait for.
  void dopo_la_comparsa(std::function<void()> f);
  // The controls over the cloth are made once the cloth is first on the
  // screen (the first sight needs none of them), or as soon as one is looked
  // at. Runs `f` once they are made, at once if they are: in the order asked,
  // with what is set on the controls meanwhile, and not at all if `contesto`
  // is gone by then.
  void con_i_controlli(QObject* contesto, std::function<void()> f);

  double larghezza_twips() const override;
  double altezza_twips() const override;
  bool minimizzata() const override { return isMinimized(); }
  void mostra() override;
  Rettangolo geometria(Controllo c) const override;
  void sposta(Controllo c, double left, double top) override;
  void dimensiona(Controllo c, double width, double height) override;
  void visibile(Controllo c, bool si) override;
  bool visibile(Controllo c) const override;
  void testo(Controllo c, const std::string& t) override;
  std::string testo(Controllo c) const override;
  void colore(Controllo c, Colore sfondo) override;
  void barre_statistiche(int top_rossa, int top_verde, bool visibili) override;
  void in_primo_piano(Controllo c) override;
  void spunta(VoceMenu v, bool si) override;
  void abilita(VoceMenu v, bool si) override;
  bool domanda_si_no(const std::string& testo) override;
  Risposta domanda_si_no_annulla(const std::string& testo, const std::string& titolo) override;
  void messaggio(const std::string& testo) override;
  void beep() override;

  QAction* voce(VoceMenu v) const;
  QWidget* controllo(Controllo c) const;
  QMenu* menu_musica() const { return musica_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void crea_menu();
  void crea_controlli();
  void costruisci_controlli();
  void sul_controllo(Controllo c, std::function<void(QWidget*)> f);
  void esci();
  void attendi_dimensione_finale();
  QSize dimensione_esterna() const;

  ImmaginiSvg& immagini_;
  std::vector<std::function<void()>> dopo_la_comparsa_;
  SuperficieQt superficie_;
  PannoTavolo* panno_;
  std::map<Controllo, QWidget*> controlli_;
  bool costruiti_ = false;
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> in_attesa_;
  // A resize came before the controls: they follow it once made.
  bool ridimensionamento_in_attesa_ = false;
  std::map<VoceMenu, QAction*> voci_;
  bool uscita_ = false;
  QMenu* musica_ = nullptr;
};

}  // namespace cartavolo
