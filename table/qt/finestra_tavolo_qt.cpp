// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/qt/finestra_tavolo_qt.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "model/testi.h"
#include "platform/qt/tavolozza_qt.h"
#include "storage/qt/riquadro_statistiche_qt.h"
#include "table/qt/etichetta_immagine_qt.h"
#include "table/qt/pannello_partner_qt.h"
#include "table/qt/panno_tavolo_qt.h"

namespace cartavolo {

namespace {

// The capture indicator: a small red light.
QPixmap led() {
  QPixmap p(14, 14);
  p.fill(Qt::transparent);
  QPainter pittore(&p);
  pittore.setRenderHint(QPainter::Antialiasing);
  QRadialGradient luce(QPointF(5, 5), 7);
  luce.setColorAt(0, QColor(255, 190, 190));
  luce.setColorAt(1, QColor(220, 0, 0));
  pittore.setBrush(luce);
  pittore.setPen(QPen(Qt::black, 1));
  pittore.drawEllipse(QRectF(1, 1, 12, 12));
  return p;
}

// A help, rules or about panel: read-only text over the table.
QTextEdit* pannello_di_testo() {
  auto* t = new QTextEdit;
  t->setReadOnly(true);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont carattere("DejaVu Sans");
  carattere.setPointSizeF(9.6);
  t->setFont(carattere);
  return t;
}

// What a control shows as its text, for each kind of control the game writes to.
void scrivi(QWidget* w, const QString& q) {
  if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(q);
    l->adjustSize();
  } else if (auto* b = qobject_cast<QPushButton*>(w)) {
    b->setText(q);
  } else if (auto* e = qobject_cast<QTextEdit*>(w)) {
    e->setPlainText(q);
  } else if (auto* r = qobject_cast<QLineEdit*>(w)) {
    r->setText(q);
  }
}

QString leggi(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<const QPushButton*>(w)) return b->text();
  if (auto* e = qobject_cast<const QTextEdit*>(w)) return e->toPlainText();
  if (auto* r = qobject_cast<const QLineEdit*>(w)) return r->text();
  return {};
}

}  // namespace

FinestraTavolo::FinestraTavolo(ImmaginiSvg& immagini) : immagini_(immagini), superficie_(immagini) {
  setWindowTitle(testi::TITOLO);
  // A fixed border, no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  panno_ = new PannoTavolo(superficie_, this);
  panno_->alla_pressione = [this](QPointF p) {
    if (alla_pressione) alla_pressione(p);
  };
  setCentralWidget(panno_);
  crea_menu();
  if (QScreen* schermo = screen()) setGeometry(schermo->availableGeometry());
}

FinestraTavolo::~FinestraTavolo() = default;

void FinestraTavolo::crea_menu() {
  auto voce_spuntabile = [this](QMenu* menu, const char* titolo, VoceMenu v) {
    QAction* a = menu->addAction(QString::fromUtf8(titolo));
    a->setCheckable(true);
    voci_[v] = a;
    return a;
  };
  QMenu* partita = menuBar()->addMenu(testi::MENU_PARTITA);
  voce_spuntabile(partita, testi::CLASSICA, VoceMenu::tipogioco0);
  voce_spuntabile(partita, testi::SENZA_CARTE_INIZIALI, VoceMenu::tipogioco2);
  voce_spuntabile(partita, testi::PARTITA_A_11, VoceMenu::score1);
  voce_spuntabile(partita, testi::PARTITA_A_21, VoceMenu::score2);
  partita->addSeparator();
  voce_spuntabile(partita, testi::CRONOLOGIA, VoceMenu::cronologia)
      ->setShortcut(QKeySequence(testi::TASTO_CRONOLOGIA));
  voci_[VoceMenu::suggerimento] = partita->addAction(testi::SUGGERIMENTO);
  voci_[VoceMenu::suggerimento]->setShortcut(QKeySequence(testi::TASTO_SUGGERIMENTO));
  voci_[VoceMenu::istruzioni] = menuBar()->addAction(testi::MENU_REGOLE);
  // Not an exclusive group: in sequence mode a song is marked as well.
  musica_ = menuBar()->addMenu(testi::MENU_MUSICA);
  voce_spuntabile(musica_, testi::NESSUNA, VoceMenu::nomusic);
  voce_spuntabile(musica_, testi::MODO_SEQUENZIALE, VoceMenu::all);
  QMenu* opzioni = menuBar()->addMenu(testi::MENU_OPZIONI);
  QMenu* velocita = opzioni->addMenu(QString::fromUtf8(testi::VELOCITA_DI_GIOCO));
  voci_[VoceMenu::game_rate] = velocita->menuAction();
  voce_spuntabile(velocita, testi::VELOCITA_BASSA, VoceMenu::velocita1);
  voce_spuntabile(velocita, testi::VELOCITA_MEDIA, VoceMenu::velocita2);
  voce_spuntabile(velocita, testi::VELOCITA_ALTA, VoceMenu::velocita3);
  voci_[VoceMenu::cancella_statistiche] = opzioni->addAction(testi::CANCELLA_STATISTICHE);
  QMenu* avversari = opzioni->addMenu(QString::fromUtf8(testi::MENU_AVVERSARI));
  voce_spuntabile(avversari, testi::AVVERSARI_NORMALI, VoceMenu::avversari_normali);
  voce_spuntabile(avversari, testi::AVVERSARI_CAMPIONI, VoceMenu::avversari_campioni);
  voci_[VoceMenu::help] = menuBar()->addAction(testi::MENU_HELP);
  voci_[VoceMenu::menu_about] = menuBar()->addAction(testi::MENU_INFO);
  connect(menuBar()->addAction(testi::MENU_ESCI), &QAction::triggered, this, [this] {
    if (!domanda_si_no(testi::DOMANDA_ESCI)) return;
    superficie_.pulisci();
    esci();
  });
}

void FinestraTavolo::dopo_la_comparsa(std::function<void()> f) {
  dopo_la_comparsa_.push_back(std::move(f));
}

void FinestraTavolo::con_i_controlli(QObject* contesto, std::function<void()> f) {
  if (costruiti_)
    f();
  else
    in_attesa_.emplace_back(contesto, std::move(f));
}

void FinestraTavolo::costruisci_controlli() {
  if (costruiti_) return;
  costruiti_ = true;
  crea_controlli();
  for (auto& [contesto, f] : std::exchange(in_attesa_, {}))
    if (contesto) f();
  if (std::exchange(ridimensionamento_in_attesa_, false) && al_ridimensionamento)
    al_ridimensionamento();
}

// What is done to a control waits for the controls to be made.
void FinestraTavolo::sul_controllo(Controllo c, std::function<void(QWidget*)> f) {
  con_i_controlli(this, [this, c, f = std::move(f)] { f(controllo(c)); });
}

void FinestraTavolo::crea_controlli() {
  controlli_[Controllo::avviso] = new EtichettaImmagine(immagini_, IMG_AVVISO, panno_);
  // The panel group keeps its design size when the window's resize scales the controls.
  controlli_[Controllo::avviso]->setFixedSize(controlli_[Controllo::avviso]->size());
  controlli_[Controllo::testo] = new EtichettaImmagine(immagini_, IMG_TESTO, panno_);
  auto* spia = new QLabel(panno_);
  spia->resize(14, 14);
  spia->setPixmap(led());
  controlli_[Controllo::led] = spia;

  auto* crediti = new QLabel(panno_);
  crediti->setStyleSheet("color: #FFFF80;");
  controlli_[Controllo::lbl_right] = crediti;

  // The name and partner panel with the name box, the hint boxes, the text box
  // and the button that announces the pairs.
  crea_pannello_partner(panno_, controlli_);

  // The statistics frame and buttons, and the help, about and rules boxes,
  // get their contents from their own parts.
  auto aggiungi = [this](Controllo c, QWidget* w, QSize d) {
    w->setParent(panno_);
    w->resize(d);
    controlli_[c] = w;
  };
  // The statistics frame at its design size, 430 x 2640 twips.
  aggiungi(Controllo::frame_adv, new RiquadroStatistiche, {29, 176});
  controlli_[Controllo::frame_adv]->setFixedSize(29, 176);
  aggiungi(Controllo::cmd_stat1, new QPushButton(testi::TU_MATTEO), {80, 24});
  aggiungi(Controllo::cmd_stat2, new QPushButton(testi::TU_MARIA), {80, 24});
  aggiungi(Controllo::cmd_stat3, new QPushButton(testi::TU_CARLO), {80, 24});
  aggiungi(Controllo::txt_english, pannello_di_testo(), {400, 200});
  aggiungi(Controllo::txt_help, pannello_di_testo(), {197, 161});
  aggiungi(Controllo::text4, pannello_di_testo(), {249, 129});
  // The rules scroll; the about box is white, centred and without a border.
  auto* regole = static_cast<QTextEdit*>(controlli_[Controllo::txt_english]);
  regole->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The help runs on into the keyboard's keys, past its box.
  auto* aiuto = static_cast<QTextEdit*>(controlli_[Controllo::txt_help]);
  aiuto->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* info = static_cast<QTextEdit*>(controlli_[Controllo::text4]);
  info->setFrameShape(QFrame::NoFrame);
  info->setStyleSheet("background: white;");
  info->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  // The name box stays shown inside its panel.
  for (auto& [c, w] : controlli_)
    if (w->parentWidget() == panno_) w->hide();
}

void FinestraTavolo::mostra_subito() {
  panno_->mostra_subito();
}

QAction* FinestraTavolo::voce(VoceMenu v) const {
  return voci_.at(v);
}
QWidget* FinestraTavolo::controllo(Controllo c) const {
  // Made on first sight: looking at a control is not changing the window.
  const_cast<FinestraTavolo*>(this)->costruisci_controlli();
  return controlli_.at(c);
}

QSize FinestraTavolo::dimensione_esterna() const {
  if (isVisible()) return frameGeometry().size();
  const QScreen* schermo = screen();
  return schermo ? schermo->availableGeometry().size() : size();
}

// Twips are 1/1440 inch: 15 per pixel at 96 dots per inch.
double FinestraTavolo::larghezza_twips() const {
  return dimensione_esterna().width() * 1440.0 / logicalDpiX();
}

double FinestraTavolo::altezza_twips() const {
  return dimensione_esterna().height() * 1440.0 / logicalDpiY();
}

void FinestraTavolo::mostra() {
  if (isVisible()) return;
  showMaximized();
  attendi_dimensione_finale();
  // The table is laid out for this size: the window may no longer be made
  // smaller. (A fixed size would make some managers drop the maximised state
  // and push the title bar off the screen.)
  setMinimumSize(size());
  // The cloth must have its size before the set-up measures it.
  if (layout()) layout()->activate();
  superficie_.ridimensiona(panno_->size());
  // The cloth is on the screen by now.
  costruisci_controlli();
  // Until the first events served once the window is on the screen, the
  // window must stay free to answer the manager's expose, which under Xvfb
  // brings the cloth's first sight.
  QTimer::singleShot(0, this, [this] {
    for (auto& f : std::exchange(dopo_la_comparsa_, {})) f();
  });
}

// Under a window manager the maximise is a request carried out later: the
// window may be mapped at its old size first. Events are served until the
// window is exposed filling the screen's free area, or until a manager that
// does not maximise has had a few seconds.
void FinestraTavolo::attendi_dimensione_finale() {
  const QScreen* schermo = screen();
  if (!schermo) return;
  const QSize disponibile = schermo->availableGeometry().size();
  auto pronta = [this, disponibile] {
    const QWindow* w = windowHandle();
    return w && w->isExposed() && (frameGeometry().size() == disponibile || size() == disponibile);
  };
  bool scaduto = false;
  QTimer limite;
  limite.setSingleShot(true);
  connect(&limite, &QTimer::timeout, [&scaduto] { scaduto = true; });
  limite.start(3000);
  while (!pronta() && !scaduto && !uscita_)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Let the resize the manager sent reach the cloth before it is measured.
  QCoreApplication::processEvents();
}

Rettangolo FinestraTavolo::geometria(Controllo c) const {
  const QRect g = controllo(c)->geometry();
  return {double(g.x()), double(g.y()), double(g.width()), double(g.height())};
}

void FinestraTavolo::sposta(Controllo c, double left, double top) {
  sul_controllo(c, [=](QWidget* w) { w->move(qRound(left), qRound(top)); });
}

void FinestraTavolo::dimensiona(Controllo c, double width, double height) {
  sul_controllo(c, [=](QWidget* w) { w->resize(qRound(width), qRound(height)); });
}

void FinestraTavolo::visibile(Controllo c, bool si) {
  sul_controllo(c, [=](QWidget* w) { w->setVisible(si); });
}
bool FinestraTavolo::visibile(Controllo c) const {
  return controllo(c)->isVisible();
}

void FinestraTavolo::testo(Controllo c, const std::string& t) {
  sul_controllo(c, [q = QString::fromStdString(t)](QWidget* w) { scrivi(w, q); });
}

std::string FinestraTavolo::testo(Controllo c) const {
  return leggi(controllo(c)).toStdString();
}

void FinestraTavolo::colore(Controllo c, Colore sfondo) {
  sul_controllo(c, [=](QWidget* w) { colore_sfondo(w, QColor::fromRgb(sfondo)); });
}

void FinestraTavolo::barre_statistiche(int top_rossa, int top_verde, bool visibili) {
  sul_controllo(Controllo::frame_adv, [=](QWidget* w) {
    static_cast<RiquadroStatistiche*>(w)->barre(top_rossa, top_verde, visibili);
  });
}

void FinestraTavolo::in_primo_piano(Controllo c) {
  sul_controllo(c, [](QWidget* w) { w->raise(); });
}

void FinestraTavolo::spunta(VoceMenu v, bool si) {
  voce(v)->setChecked(si);
}
void FinestraTavolo::abilita(VoceMenu v, bool si) {
  voce(v)->setEnabled(si);
}

bool FinestraTavolo::domanda_si_no(const std::string& testo) {
  // Sì is the default button: Enter answers it.
  return QMessageBox::question(this, windowTitle(), QString::fromStdString(testo),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

Risposta FinestraTavolo::domanda_si_no_annulla(const std::string& testo,
                                               const std::string& titolo) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(titolo),
                  QString::fromStdString(testo),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Risposta::si;
    case QMessageBox::No:
      return Risposta::no;
    default:
      return Risposta::annulla;
  }
}

void FinestraTavolo::messaggio(const std::string& testo) {
  QMessageBox::information(this, windowTitle(), QString::fromStdString(testo));
}

void FinestraTavolo::beep() {
  QApplication::beep();
}

// The one way out: the close box and "&Esci" both come here, once.
void FinestraTavolo::esci() {
  if (uscita_ || !alla_chiusura) return;
  uscita_ = true;
  alla_chiusura();
}

void FinestraTavolo::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (!costruiti_)
    ridimensionamento_in_attesa_ = true;
  else if (al_ridimensionamento)
    al_ridimensionamento();
}

// The close box ends the program at once, without a question.
void FinestraTavolo::closeEvent(QCloseEvent* e) {
  e->accept();
  esci();
}

}  // namespace cartavolo
