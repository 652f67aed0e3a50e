// SPDX-License-Identifier: GPL-3.0-or-later
// The name and partner panel on the table window, drawn at its design size:
// the name box, the three players with their option buttons, the random
// choice and OK, and beside it the hint boxes, the text box for the profiles
// and the button that announces the pairs after a random draw.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <functional>
#include <map>

#include "platform/finestra.h"

class QAbstractButton;
class QPushButton;
class QRadioButton;

namespace cartavolo {

struct Contesto;
class FinestraTavolo;

// The name box. It takes nothing the name may not hold (nome_giocatore.h):
// a refused character, typed, pasted or dropped, never enters and al_rifiuto
// runs (the window beeps).
class CasellaNome : public QLineEdit {
 public:
  explicit CasellaNome(QWidget* genitore);
  std::function<void()> al_fuoco;      // Text5_GotFocus
  std::function<void()> al_passaggio;  // Text5_MouseMove
  std::function<void()> al_rifiuto;

 protected:
  bool event(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  bool rifiutato_ = false;
};

// A one-line hint (Adv, PlAdv): white or window-coloured text on black, always
// shown from its start; a press hides it.
class CasellaSuggerimento : public QLabel {
 public:
  CasellaSuggerimento(QWidget* genitore, const char* testo, QColor colore_testo);
  std::function<void()> al_clic;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

// A player's name in the panel: maroon under the pointer, a press shows the
// profile. Reached with Tab as well, where Space or Enter chooses the player
// as partner, as the option button beside it would, and shows the profile;
// a screen reader takes it for a radio button, checked with that option.
class NomeGiocatore : public QLabel {
 public:
  NomeGiocatore(QWidget* genitore, const char* nome, QAbstractButton* opzione);
  std::function<void()> al_passaggio;
  std::function<void()> al_clic;

  QAbstractButton* opzione() const { return opzione_; }
  // The choice from the keys: the option clicked, then the profile.
  void scegli();

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QAbstractButton* opzione_;
};

class PannelloPartner : public QWidget {
  Q_OBJECT

 public:
  explicit PannelloPartner(QWidget* genitore);

  CasellaNome* nome() const { return nome_; }
  // Option1(i): 1 random draw, 2 Matteo, 3 Maria, 4 Carlo.
  QRadioButton* opzione(int i) const { return opzioni_.at(i - 1); }
  // Label1..Label3: Matteo, Maria, Carlo.
  NomeGiocatore* etichetta(int i) const { return etichette_.at(i - 1); }
  QPushButton* ok() const { return ok_; }

  // All three names back to the button-text colour; with `tranne` (1..3) that
  // one turns maroon.
  void etichette_normali(int tranne = 0);

  std::function<void(int)> alla_scelta;        // Option1_Click
  std::function<void()> all_ok;                // OKPartner_Click
  std::function<void(int)> al_clic_etichetta;  // Label1_Click .. Label3_Click
  std::function<void()> al_passaggio;          // Partner_MouseMove
  std::function<void()> al_clic;               // Partner_Click

 protected:
  void showEvent(QShowEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void disponi();

  QLabel* titolo_nome_;
  CasellaNome* nome_;
  std::array<QRadioButton*, 4> opzioni_;
  std::array<NomeGiocatore*, 3> etichette_;
  QPushButton* ok_;
};

// Builds the panel and its companions on the cloth and files them under their
// controls: partner, text5, adv, pl_adv, txt_adv and ok_continua.
void crea_pannello_partner(QWidget* panno, std::map<Controllo, QWidget*>& controlli);

// Connects the panel and its companions to the game's handlers. nome_accettato
// runs after Enter has taken a new name (the pair labels and the settings).
void collega_pannello(FinestraTavolo& finestra, Contesto& ctx,
                      std::function<void()> nome_accettato = {});

}  // namespace cartavolo
