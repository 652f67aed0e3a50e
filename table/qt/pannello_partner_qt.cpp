// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/qt/pannello_partner_qt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextEdit>
#include <QValidator>
#include <cmath>

#include "model/testi.h"
#include "platform/qt/tavolozza_qt.h"
#include "model/colori.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "model/nome_giocatore.h"
#include "table/pannello_partner.h"
#include "table/qt/pannello_accessibile_qt.h"

namespace cartavolo {

namespace {

// The panel is laid out in twips, 15 to a logical pixel, whatever the screen.
int px(double twips) {
  return static_cast<int>(std::lround(twips / 15));
}
QRect in_twips(double left, double top, double width, double height) {
  return QRect(px(left), px(top), px(width), px(height));
}
QSize dimensione_twips(double width, double height) {
  return QSize(px(width), px(height));
}

QColor qcolore(Colore c) {
  return QColor::fromRgb(c);
}

// A point size of the design as pixels at 96 dots per inch. The panel was laid
// out for a narrower face than the sans-serif we ship: the text is narrowed to
// stay inside the places it was given.
QFont carattere(double punti, bool grassetto = false, int stretto = 82) {
  QFont f("DejaVu Sans");
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(static_cast<int>(std::lround(punti * 96 / 72)));
  f.setStretch(stretto);
  f.setBold(grassetto);
  return f;
}

// The system's colour of button text, which the names return to.
QColor testo_bottoni() {
  return QApplication::palette().color(QPalette::ButtonText);
}

// Refuses any text with a character the name may not hold; the box then keeps
// its text as it was before the edit, and the box learns that it refused.
class FiltroNome : public QValidator {
 public:
  FiltroNome(QObject* genitore, bool& rifiutato) : QValidator(genitore), rifiutato_(rifiutato) {}
  State validate(QString& testo, int&) const override {
    if (testo_ammesso(testo.toStdString())) return Acceptable;
    rifiutato_ = true;
    return Invalid;
  }

 private:
  bool& rifiutato_;
};

// Calls back on the events of a widget the game does not own.
class Osservatore : public QObject {
 public:
  Osservatore(QObject* genitore, QEvent::Type tipo, std::function<void()> azione)
      : QObject(genitore), tipo_(tipo), azione_(std::move(azione)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == tipo_) azione_();
    return false;
  }

 private:
  QEvent::Type tipo_;
  std::function<void()> azione_;
};

void osserva(QWidget* w, QEvent::Type tipo, std::function<void()> azione) {
  if (tipo == QEvent::MouseMove) w->setMouseTracking(true);
  w->installEventFilter(new Osservatore(w, tipo, std::move(azione)));
}

}  // namespace

CasellaNome::CasellaNome(QWidget* genitore) : QLineEdit(genitore) {
  setMaxLength(6);
  setValidator(new FiltroNome(this, rifiutato_));
  setMouseTracking(true);
  setText(testi::NOME_PREDEFINITO);
}

// Every way into the box (keys, the clipboard, a drop, an input method) comes
// through an event; an edit the filter refused during it sounds the beep.
bool CasellaNome::event(QEvent* e) {
  rifiutato_ = false;
  const bool fatto = QLineEdit::event(e);
  if (rifiutato_ && al_rifiuto) al_rifiuto();
  rifiutato_ = false;
  return fatto;
}

void CasellaNome::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (al_fuoco) al_fuoco();
}

void CasellaNome::mouseMoveEvent(QMouseEvent* e) {
  QLineEdit::mouseMoveEvent(e);
  if (al_passaggio) al_passaggio();
}

CasellaSuggerimento::CasellaSuggerimento(QWidget* genitore, const char* testo, QColor colore_testo_)
    : QLabel(QString::fromUtf8(testo), genitore) {
  setFont(carattere(7.5));
  setIndent(2);
  colore_sfondo(this, qcolore(colori::suggerimento));
  colore_testo(this, colore_testo_);
  setFixedSize(dimensione_twips(2387, 288));
}

void CasellaSuggerimento::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (al_clic) al_clic();
}

NomeGiocatore::NomeGiocatore(QWidget* genitore, const char* nome, QAbstractButton* opzione)
    : QLabel(QString::fromUtf8(nome), genitore), opzione_(opzione) {
  setFont(carattere(9.6));
  setToolTip(QString::fromUtf8(testi::SUGGERIMENTO_PROFILO));
  setMouseTracking(true);
  setFocusPolicy(Qt::TabFocus);
  adjustSize();
  collega_nome_accessibile(this);
}

void NomeGiocatore::scegli() {
  opzione_->click();
  if (al_clic) al_clic();
}

void NomeGiocatore::keyPressEvent(QKeyEvent* e) {
  const int k = e->key();
  if (k != Qt::Key_Space && k != Qt::Key_Return && k != Qt::Key_Enter) {
    QLabel::keyPressEvent(e);
    return;
  }
  e->accept();
  scegli();
}

// A label draws no focus of its own: the style's focus frame shows it.
void NomeGiocatore::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (!hasFocus()) return;
  QStylePainter p(this);
  QStyleOptionFocusRect o;
  o.initFrom(this);
  o.backgroundColor = palette().color(QPalette::Window);
  p.drawPrimitive(QStyle::PE_FrameFocusRect, o);
}

void NomeGiocatore::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  if (al_passaggio) al_passaggio();
}

void NomeGiocatore::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (al_clic) al_clic();
}

PannelloPartner::PannelloPartner(QWidget* genitore) : QWidget(genitore) {
  setFixedSize(dimensione_twips(2868, 2640));
  colore_sfondo(this, qcolore(colori::pannello));
  setMouseTracking(true);

  titolo_nome_ = new QLabel(QString::fromUtf8(testi::IL_TUO_NOME), this);
  // Narrower still: it ends where the name box begins.
  titolo_nome_->setFont(carattere(9.6, false, 72));
  colore_testo(titolo_nome_, qcolore(colori::giallo));
  titolo_nome_->adjustSize();

  nome_ = new CasellaNome(this);
  // The box is known by the label before it.
  titolo_nome_->setBuddy(nome_);
  nome_->setFont(carattere(7.5));
  nome_->setTextMargins(0, 0, 0, 0);
  nome_->setStyleSheet("QLineEdit { padding: 0px; }");

  auto* gruppo = new QButtonGroup(this);
  for (int i = 1; i <= 4; ++i) {
    auto* o = new QRadioButton(this);
    o->setFont(carattere(9.6));
    gruppo->addButton(o, i);
    opzioni_[i - 1] = o;
    connect(o, &QRadioButton::clicked, this, [this, i] {
      if (alla_scelta) alla_scelta(i);
    });
  }
  opzione(1)->setText(QString::fromUtf8(testi::SCELTA_CASUALE));
  // The players' buttons show no text (their names are labels beside them):
  // a screen reader still says whom each one chooses.
  const char* giocatori[] = {testi::MATTEO, testi::MARIA, testi::CARLO};
  for (int i = 2; i <= 4; ++i) opzione(i)->setAccessibleName(QString::fromUtf8(giocatori[i - 2]));
  opzione(1)->setToolTip(QString::fromUtf8(testi::SUGGERIMENTO_CASUALE));
  colore_testo(opzione(1), qcolore(colori::giallo));

  const char* const nomi[] = {testi::MATTEO, testi::MARIA, testi::CARLO};
  for (int i = 1; i <= 3; ++i) {
    auto* e = new NomeGiocatore(this, nomi[i - 1], opzione(i + 1));
    e->al_passaggio = [this, i] { etichette_normali(i); };
    e->al_clic = [this, i] {
      if (al_clic_etichetta) al_clic_etichetta(i);
    };
    etichette_[i - 1] = e;
  }
  etichette_normali();

  ok_ = new QPushButton(QString::fromUtf8(testi::OK), this);
  ok_->setFont(carattere(7.8, true));
  ok_->setStyleSheet(QString("QPushButton { background-color: %1; border: 1px solid black; }")
                         .arg(qcolore(colori::giallo).name()));
  connect(ok_, &QPushButton::clicked, this, [this] {
    if (all_ok) all_ok();
  });
  disponi();
}

// The controls at their design places; done again at every showing, since the
// window's resize moves controls in proportion and the panel must not change.
void PannelloPartner::disponi() {
  titolo_nome_->move(in_twips(120, 45, 0, 0).topLeft());
  nome_->setGeometry(in_twips(960, 0, 600, 276));
  const double righe[] = {1500, 780, 1020, 1260};
  for (int i = 1; i <= 4; ++i) {
    const double larghezza = i == 1 ? 3492 : 252, altezza = i == 1 ? 300 : 252;
    opzione(i)->setGeometry(in_twips(120, righe[i - 1], larghezza, altezza));
  }
  for (int i = 1; i <= 3; ++i) etichetta(i)->move(in_twips(720, righe[i], 0, 0).topLeft());
  ok_->setGeometry(in_twips(360, 2040, 2040, 240));
}

void PannelloPartner::etichette_normali(int tranne) {
  for (int i = 1; i <= 3; ++i)
    colore_testo(etichetta(i), i == tranne ? qcolore(colori::nome_sopra) : testo_bottoni());
}

void PannelloPartner::showEvent(QShowEvent* e) {
  disponi();
  QWidget::showEvent(e);
}

// Only the panel's own background counts: what moves over a control is the control's.
void PannelloPartner::mouseMoveEvent(QMouseEvent* e) {
  if (childAt(e->position().toPoint())) return;
  etichette_normali();
  if (al_passaggio) al_passaggio();
}

void PannelloPartner::mousePressEvent(QMouseEvent* e) {
  if (childAt(e->position().toPoint())) return;
  if (al_clic) al_clic();
}

void crea_pannello_partner(QWidget* panno, std::map<Controllo, QWidget*>& controlli) {
  auto* pannello = new PannelloPartner(panno);
  controlli[Controllo::partner] = pannello;
  controlli[Controllo::text5] = pannello->nome();

  const QColor finestra = QApplication::palette().color(QPalette::Window);
  controlli[Controllo::adv] =
      new CasellaSuggerimento(panno, testi::DIGITA_NOME, qcolore(colori::testo_suggerimento));
  controlli[Controllo::pl_adv] = new CasellaSuggerimento(panno, testi::NOME_MAX, finestra);

  auto* riquadro = new QTextEdit(panno);
  riquadro->setReadOnly(true);
  riquadro->setFrameStyle(QFrame::NoFrame);
  riquadro->setFixedSize(dimensione_twips(3000, 2640));
  colore_sfondo(riquadro, qcolore(colori::riquadro_adv));
  // Tab reaches the box only while it has something to read.
  const Qt::FocusPolicy presa = riquadro->focusPolicy();
  riquadro->setFocusPolicy(Qt::NoFocus);
  QObject::connect(riquadro, &QTextEdit::textChanged, riquadro, [riquadro, presa] {
    riquadro->setFocusPolicy(riquadro->document()->isEmpty() ? Qt::NoFocus : presa);
  });
  controlli[Controllo::txt_adv] = riquadro;

  auto* continua = new QPushButton(panno);
  continua->setFixedSize(dimensione_twips(3492, 612));
  continua->setStyleSheet(QString("QPushButton { background-color: %1; border: 1px solid black; }")
                              .arg(qcolore(colori::ok_continua).name()));
  QObject::connect(continua, &QPushButton::clicked, continua, &QWidget::hide);
  controlli[Controllo::ok_continua] = continua;
}

namespace {

void collega_controlli_pannello(FinestraTavolo& finestra, Contesto& ctx,
                                const std::function<void()>& nome_accettato) {
  auto* pannello = qobject_cast<PannelloPartner*>(finestra.controllo(Controllo::partner));
  CasellaNome* nome = pannello->nome();
  Contesto* c = &ctx;
  pannello->alla_scelta = [c](int i) { Option1_Click(*c, i); };
  pannello->all_ok = [c, pannello] {
    pannello->ok()->setToolTip(QString::fromStdString(OKPartner_Click(*c)));
  };
  pannello->al_clic_etichetta = [c](int i) { Label_Click(*c, i); };
  pannello->al_passaggio = [c] { Partner_MouseMove(*c); };
  pannello->al_clic = [c] { Partner_Click(*c); };

  QObject::connect(nome, &QLineEdit::returnPressed, nome,
                   [c, nome_accettato] { Text5_Invio(*c, nome_accettato); });
  nome->al_fuoco = [c] { Text5_GotFocus(*c); };
  nome->al_passaggio = [c] { Text5_MouseMove(*c); };
  nome->al_rifiuto = [&finestra] { finestra.beep(); };

  static_cast<CasellaSuggerimento*>(finestra.controllo(Controllo::adv))->al_clic = [c] {
    Adv_Click(*c);
  };
  static_cast<CasellaSuggerimento*>(finestra.controllo(Controllo::pl_adv))->al_clic = [c] {
    PlAdv_Click(*c);
  };
  osserva(finestra.controllo(Controllo::avviso), QEvent::MouseMove, [c] { Avviso_MouseMove(*c); });
  osserva(finestra.centralWidget(), QEvent::MouseMove,
          [pannello] { pannello->etichette_normali(); });
}

}  // namespace

void collega_pannello(FinestraTavolo& finestra, Contesto& ctx,
                      std::function<void()> nome_accettato) {
  finestra.con_i_controlli(&finestra, [&finestra, &ctx, nome_accettato] {
    collega_controlli_pannello(finestra, ctx, nome_accettato);
  });
}

}  // namespace cartavolo
