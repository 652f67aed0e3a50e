// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/qt/finestra_punteggio_qt.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "model/testi.h"
#include "model/colori.h"
#include "scoring/layout_punteggio.h"
#include "scoring/mostra_punteggio.h"
#include "scoring/qt/punteggio_accessibile_qt.h"
#include "scoring/qt/tastiera_punteggio_qt.h"

namespace cartavolo {

namespace lp = layout_punteggio;
namespace cp = colori_punteggio;

namespace {

// Font sizes in points, as the sheet was designed.
constexpr double PUNTI_FOGLIO = 6;
constexpr double PUNTI_TOTALE = 7.8;
constexpr int PUNTI_TITOLO = 18;

int px(double v) {
  return static_cast<int>(std::lround(v));
}

QRect rettangolo(const Rettangolo& r) {
  return QRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

// Points at 96 dots per inch, in pixels, so the sheet looks the same on any screen.
QFont carattere(double punti, bool grassetto) {
  QFont f("DejaVu Sans");
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, px(punti * 96 / 72)));
  f.setBold(grassetto);
  return f;
}

void colora(QLabel* l, Colore sfondo, Colore testo) {
  QPalette p = l->palette();
  p.setColor(QPalette::Window, QColor::fromRgb(sfondo));
  p.setColor(QPalette::WindowText, QColor::fromRgb(testo));
  l->setPalette(p);
}

// Every box of the sheet: a single sunken border and centred text. The cells
// and totals are boxes the keys reach.
template <class Casella = QLabel>
Casella* etichetta(QWidget* genitore, Colore sfondo, double punti, bool grassetto = false) {
  auto* l = new Casella(genitore);
  l->setAutoFillBackground(true);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setLineWidth(1);
  l->setAlignment(Qt::AlignCenter);
  l->setFont(carattere(punti, grassetto));
  colora(l, sfondo, cp::scritta);
  return l;
}

// The client area: draws itself again from what the window shows, at every
// repaint, so the window keeps no picture of its own besides the toolkit's.
class Tela : public QWidget {
 public:
  explicit Tela(QWidget* genitore) : QWidget(genitore) { setAttribute(Qt::WA_OpaquePaintEvent); }
  std::function<void(QPainter&)> dipingi;
  std::function<void()> al_ridimensionamento;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (dipingi) dipingi(p);
  }
  void resizeEvent(QResizeEvent*) override {
    if (al_ridimensionamento) al_ridimensionamento();
  }
};

}  // namespace

FinestraPunteggio::FinestraPunteggio(ImmaginiSvg& immagini, Stato& stato)
    : immagini_(immagini), stato_(stato) {
  setWindowTitle(testi::TITOLO);
  // The caption is the table's; a screen reader names the window apart.
  setAccessibleName(testi::NOME_PUNTEGGIO);
  // A fixed border, no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* tela = new Tela(this);
  tela->dipingi = [this](QPainter& p) { dipingi(p); };
  tela->al_ridimensionamento = [this] {
    if (caricata_) disponi();
  };
  tela_ = tela;
  setCentralWidget(tela_);
  collega_accessibilita_punteggio(tela_);
  crea_menu();
  crea_controlli();
  if (QScreen* schermo = screen()) setGeometry(schermo->availableGeometry());
}

FinestraPunteggio::~FinestraPunteggio() = default;

void FinestraPunteggio::crea_menu() {
  QMenu* partita = menuBar()->addMenu(testi::MENU_PARTITA);
  continua_ = partita->addAction(testi::CONTINUA);
  nuova_ = partita->addAction(testi::NUOVA_PARTITA);
  esci_ = partita->addAction(testi::ESCI);
  connect(continua_, &QAction::triggered, this, [this] { continua_Click(stato_, *this); });
  connect(nuova_, &QAction::triggered, this, [this] { newgame_Click(stato_); });
  connect(esci_, &QAction::triggered, this, [this] {
    scarica();
    if (alla_chiusura) alla_chiusura();
  });
}

void FinestraPunteggio::crea_controlli() {
  for (int c = 0; c < 2; ++c) {
    intestazioni_[c] = etichetta(tela_, cp::intestazione, PUNTI_FOGLIO);
    for (int k = 0; k < 5; ++k) {
      colonne_[c][k] = etichetta(tela_, cp::etichetta, PUNTI_FOGLIO);
      colonne_[c][k]->setText(testi::COLONNE_PUNTEGGIO[k]);
    }
  }
  for (QLabel*& l : settanta_) {
    l = new QLabel(tela_);
    l->setScaledContents(true);
    l->hide();
  }

  // The rows scroll under the fixed headings; the bar sits in the margin at
  // the right, clear of team 2's columns.
  area_ = new QScrollArea(tela_);
  area_->setFrameShape(QFrame::NoFrame);
  // The keys go to the boxes; the area follows the one in focus.
  area_->setFocusPolicy(Qt::NoFocus);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  foglio_ = new QWidget;
  area_->setWidget(foglio_);
  area_->viewport()->setAutoFillBackground(false);
  foglio_->setAutoFillBackground(false);
  // Tab goes round the boxes in the order they were made: the totals, made
  // first, come round after the newest row.
  for (QLabel*& l : totali_) {
    l = sul_foglio(etichetta<CasellaFoglio>(foglio_, cp::etichetta, PUNTI_TOTALE, true));
    l->hide();
  }
  barra_ = new QScrollBar(Qt::Vertical, tela_);
  barra_->hide();
  QScrollBar* interna = area_->verticalScrollBar();
  connect(interna, &QScrollBar::rangeChanged, barra_, [this](int min, int max) {
    barra_->setRange(min, max);
    barra_->setPageStep(area_->verticalScrollBar()->pageStep());
    barra_->setVisible(max > min);
  });
  connect(interna, &QScrollBar::valueChanged, barra_, &QScrollBar::setValue);
  connect(barra_, &QScrollBar::valueChanged, interna, &QScrollBar::setValue);
}

double FinestraPunteggio::larghezza_client() const {
  return tela_->width();
}
double FinestraPunteggio::altezza_client() const {
  return tela_->height();
}

QLabel* FinestraPunteggio::cella(int riga, int coppia, int k) const {
  return celle_.at(riga)[5 * (coppia - 1) + k];
}

void FinestraPunteggio::mostra() {
  caricata_ = true;
  showMaximized();
  activateWindow();
  // The client area must have its size before the layout reads it.
  if (layout()) layout()->activate();
  disponi();
}

// Everything from the client area's size: what the design scales and what it
// places in pixels; the painting follows.
void FinestraPunteggio::disponi() {
  const double cw = larghezza_client(), ch = altezza_client();
  const QSize esterna = frameGeometry().size();
  const lp::Scala sc = lp::scala(esterna.width(), esterna.height());
  for (int c = 0; c < 2; ++c) {
    intestazioni_[c]->setGeometry(rettangolo(lp::intestazione(c + 1, cw, sc)));
    for (int k = 0; k < 5; ++k)
      colonne_[c][k]->setGeometry(rettangolo(lp::colonna(c + 1, k, cw, sc)));
  }
  for (int i = 0; i < 8; ++i) {
    settanta_[i]->setGeometry(rettangolo(lp::immagine_settanta(i + 1, cw, sc)));
    if (carte_settanta_[i] > 0)
      settanta_[i]->setPixmap(immagini_.pixmap(carte_settanta_[i], settanta_[i]->size(),
                                               settanta_[i]->devicePixelRatioF()));
  }
  const Rettangolo area = lp::area_righe(cw, ch, altezza_carta_, sc);
  area_->setGeometry(rettangolo(area));
  barra_->setGeometry(rettangolo({cw - lp::MARGINE, area.top, lp::MARGINE, area.height}));
  foglio_->resize(px(cw), (righe() + 1) * px(lp::ALTEZZA_CELLA));
  for (int r = 0; r < righe(); ++r)
    for (int k = 0; k < 10; ++k)
      celle_[r][k]->setGeometry(rettangolo(lp::cella(r, k / 5 + 1, k % 5, cw)));
  for (int c = 0; c < 2; ++c) totali_[c]->setGeometry(rettangolo(lp::totale(righe(), c + 1, cw)));
  scorri_in_fondo();
  tela_->update();
}

// The background, the title band and the captured cards, as the client area
// now stands; the boxes of the sheet are widgets over them.
void FinestraPunteggio::dipingi(QPainter& p) {
  PittoreQt pittore(p, immagini_, p.device()->devicePixelRatioF());
  const double cw = larghezza_client();
  p.fillRect(tela_->rect(), QColor::fromRgb(cp::sfondo));
  const QSize esterna = frameGeometry().size();
  const lp::Scala sc = lp::scala(esterna.width(), esterna.height());
  pittore.riempi(0, 0, cw, lp::altezza_fascia(sc), cp::fascia);
  pittore.stampa(lp::x_titolo(cw), lp::Y_TITOLO, testi::SCORES, PUNTI_TITOLO, cp::testo);
  if (caricata_) dipingi_carte(pittore);
}

void FinestraPunteggio::dipingi_carte(PittoreQt& pittore) {
  if (altezza_carta_ <= 0) return;
  const lp::FasciaCarte f = lp::fascia_carte(altezza_client(), altezza_carta_);
  pittore.riempi(0, f.top, std::lround(larghezza_client()), f.fondo, cp::fascia);
  for (int coppia = 1; coppia <= 2; ++coppia)
    for (const CartaDipinta& c : prese(coppia))
      pittore.dipingi(c.id, c.dove.left, c.dove.top, c.dove.width, c.dove.height);
}

std::vector<CartaDipinta> FinestraPunteggio::prese(int coppia) const {
  std::vector<CartaDipinta> v;
  if (altezza_carta_ <= 0) return v;
  const double cw = larghezza_client();
  const lp::FasciaCarte f = lp::fascia_carte(altezza_client(), altezza_carta_);
  const std::vector<int>& carte = coppia == 1 ? prese1_ : prese2_;
  const int n = static_cast<int>(carte.size());
  for (int i = 1; i <= n; ++i)
    v.push_back({carte[i - 1], lp::carta_presa(i, n, coppia == 1 ? f.riga1 : f.riga2,
                                               larghezza_carta_, altezza_carta_, cw)});
  return v;
}

std::vector<CartaDipinta> FinestraPunteggio::primiera(int coppia) const {
  std::vector<CartaDipinta> v;
  for (int i = 4 * (coppia - 1); i < 4 * coppia; ++i) {
    const QRectF g = settanta_[i]->geometry();
    if (carte_settanta_[i] > 0)
      v.push_back({carte_settanta_[i], {g.x(), g.y(), g.width(), g.height()}});
  }
  return v;
}

Rettangolo FinestraPunteggio::riquadro_titolo() const {
  return PittoreQt::riquadro_testo(lp::x_titolo(larghezza_client()), lp::Y_TITOLO, testi::SCORES,
                                   PUNTI_TITOLO);
}

// The newest row and the totals below it stay in sight.
void FinestraPunteggio::scorri_in_fondo() {
  QScrollBar* barra = area_->verticalScrollBar();
  const int massimo = std::max(0, foglio_->height() - area_->height());
  barra->setRange(0, massimo);
  barra->setPageStep(std::max(1, area_->height()));
  barra->setValue(massimo);
}

void FinestraPunteggio::intestazioni(const std::string& coppia1, const std::string& coppia2) {
  intestazioni_[0]->setText(QString::fromStdString(coppia1));
  intestazioni_[1]->setText(QString::fromStdString(coppia2));
}

void FinestraPunteggio::aggiungi_riga(const RigaPunteggio& riga) {
  std::array<QLabel*, 10> nuova{};
  for (int k = 0; k < 10; ++k) {
    const std::string& testo = k < 5 ? riga.coppia1[k] : riga.coppia2[k - 5];
    nuova[k] = sul_foglio(etichetta<CasellaFoglio>(foglio_, cp::etichetta, PUNTI_FOGLIO));
    nuova[k]->setText(QString::fromStdString(testo));
    nomina_cella(nuova[k], k, intestazioni_[k / 5]->text(), righe() + 1);
    nuova[k]->show();
  }
  celle_.push_back(nuova);
  // Last among the boxes, the totals come after the rows to whoever reads them in order.
  for (QLabel* t : totali_) t->raise();
  disponi();
  // The newest row takes the focus: a screen reader reads it as the window opens.
  nuova[0]->setFocus(Qt::OtherFocusReason);
}

// A box of the sheet goes where the keys lead, and is a cell to a screen reader.
CasellaFoglio* FinestraPunteggio::sul_foglio(CasellaFoglio* casella) {
  casella->vicina = [this](const CasellaFoglio* da, const QKeyEvent& e) {
    return casella_vicina({celle_, totali_}, da, e);
  };
  collega_accessibilita_punteggio(casella);
  return casella;
}

void FinestraPunteggio::totali(const Totale& coppia1, const Totale& coppia2) {
  const Totale* t[] = {&coppia1, &coppia2};
  for (int c = 0; c < 2; ++c) {
    totali_[c]->setText(QString::fromStdString(t[c]->testo));
    colora(totali_[c], cp::etichetta, t[c]->colore);
    nomina_totale(totali_[c], intestazioni_[c]->text());
    totali_[c]->show();
  }
}

void FinestraPunteggio::settanta(int immagine, int carta) {
  QLabel* l = settanta_[immagine - 1];
  carte_settanta_[immagine - 1] = carta;
  if (carta <= 0) {
    l->hide();
    return;
  }
  l->setPixmap(immagini_.pixmap(carta, l->size(), l->devicePixelRatioF()));
  l->show();
}

void FinestraPunteggio::carte_prese(const std::vector<int>& coppia1,
                                    const std::vector<int>& coppia2, double larghezza_carta,
                                    double altezza_carta) {
  prese1_ = coppia1;
  prese2_ = coppia2;
  larghezza_carta_ = larghezza_carta;
  altezza_carta_ = altezza_carta;
  // The band's height decides where the rows area ends.
  disponi();
  segnala_carte(tela_);
}

void FinestraPunteggio::abilita_continua(bool si) {
  continua_->setEnabled(si);
}

void FinestraPunteggio::nascondi() {
  hide();
}

void FinestraPunteggio::scarica() {
  hide();
  caricata_ = false;
  for (const auto& riga : celle_)
    for (QLabel* l : riga) delete l;
  celle_.clear();
  for (QLabel* l : totali_) l->hide();
  for (QLabel* l : intestazioni_) l->clear();
  for (int i = 0; i < 8; ++i) {
    carte_settanta_[i] = 0;
    settanta_[i]->hide();
  }
  prese1_.clear();
  prese2_.clear();
  larghezza_carta_ = altezza_carta_ = 0;
  continua_->setEnabled(true);
  tela_->update();
}

QImage FinestraPunteggio::immagine() {
  const qreal r = tela_->devicePixelRatioF();
  QImage img(tela_->size() * r, QImage::Format_RGB32);
  img.setDevicePixelRatio(r);
  QPainter p(&img);
  dipingi(p);
  return img;
}

// The close box ends the program at once.
void FinestraPunteggio::closeEvent(QCloseEvent* e) {
  e->accept();
  if (alla_chiusura) alla_chiusura();
}

}  // namespace cartavolo
