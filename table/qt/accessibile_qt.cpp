// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/qt/accessibile_qt.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <vector>

#include "model/nomi_carte.h"
#include "model/testi.h"
#include "table/layout.h"
#include "table/qt/panno_tavolo_qt.h"
#include "table/qt/tastiera_qt.h"

namespace cartavolo {

namespace {

QRect sullo_schermo(const QWidget* panno, const Rettangolo& r) {
  const QPoint o = panno->mapToGlobal(QPoint(0, 0));
  return QRect(o.x() + qRound(r.left), o.y() + qRound(r.top), qRound(r.width), qRound(r.height));
}

class AccessibilePanno;

// A card of the hand (by its slot) or of the table (by its place): valid while
// the slot is unplayed or the place holds a card, named after that card.
class AccessibileCarta : public QAccessibleInterface {
 public:
  AccessibileCarta(AccessibilePanno& panno, bool tavolo, int c, int r)
      : panno_(panno), tavolo_(tavolo), c_(c), r_(r) {}

  int id() const;
  Rettangolo dove() const;

  bool isValid() const override { return id() != 0; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    return QString::fromStdString(nome_carta(id()));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;

 private:
  AccessibilePanno& panno_;
  bool tavolo_;
  int c_, r_;  // the hand's slot in c_
};

// The hand or the table: its cards in slot order or in reading order.
class AccessibileLista : public QAccessibleInterface {
 public:
  AccessibileLista(AccessibilePanno& panno, bool tavolo) : panno_(panno), tavolo_(tavolo) {}
  ~AccessibileLista() override {
    for (AccessibileCarta* c : carte_)
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(c));
  }
  void crea_carte();

  // The valid cards, in order.
  std::vector<AccessibileCarta*> presenti() const {
    std::vector<AccessibileCarta*> v;
    for (AccessibileCarta* c : carte_)
      if (c->isValid()) v.push_back(c);
    return v;
  }
  AccessibileCarta* di(int id) const {
    for (AccessibileCarta* c : carte_)
      if (id != 0 && c->id() == id) return c;
    return nullptr;
  }

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int x, int y) const override {
    // Later cards lie over earlier ones.
    const std::vector<AccessibileCarta*> v = presenti();
    for (auto it = v.rbegin(); it != v.rend(); ++it)
      if ((*it)->rect().contains(x, y)) return *it;
    return nullptr;
  }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int i) const override {
    const std::vector<AccessibileCarta*> v = presenti();
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : nullptr;
  }
  int childCount() const override { return static_cast<int>(presenti().size()); }
  int indexOfChild(const QAccessibleInterface* figlio) const override {
    const std::vector<AccessibileCarta*> v = presenti();
    for (int i = 0; i < static_cast<int>(v.size()); ++i)
      if (v[i] == figlio) return i;
    return -1;
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    return tavolo_ ? testi::NOME_CARTE_TAVOLO : testi::NOME_MANO;
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::List; }
  QAccessible::State state() const override { return {}; }

 private:
  AccessibilePanno& panno_;
  bool tavolo_;
  std::vector<AccessibileCarta*> carte_;
};

// The cloth: the controls laid on it, then the hand and the table.
class AccessibilePanno : public QAccessibleWidget {
 public:
  AccessibilePanno(QWidget* w, TastieraTavolo& t)
      : QAccessibleWidget(w, QAccessible::Pane, testi::NOME_TAVOLO),
        tastiera_(t),
        mano_(new AccessibileLista(*this, false)),
        tavolo_(new AccessibileLista(*this, true)) {
    QAccessible::registerAccessibleInterface(mano_);
    QAccessible::registerAccessibleInterface(tavolo_);
    mano_->crea_carte();
    tavolo_->crea_carte();
  }
  ~AccessibilePanno() override {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(mano_));
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(tavolo_));
  }

  TastieraTavolo& tastiera() const { return tastiera_; }
  QWidget* panno() const { return widget(); }
  const Stato& stato() const { return tastiera_.contesto().s; }
  AccessibileLista* lista(bool tavolo) const { return tavolo ? tavolo_ : mano_; }

  AccessibileCarta* carta_a_fuoco() const {
    const FuocoTastiera& f = tastiera_.fuoco();
    const int id = f.carta_a_fuoco(stato());
    return lista(f.sul_tavolo(stato()))->di(id);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return QString::fromStdString(tastiera_.annuncio());
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return QAccessibleWidget::childCount() + 2; }
  QAccessibleInterface* child(int i) const override {
    const int controlli = QAccessibleWidget::childCount();
    if (i < controlli) return QAccessibleWidget::child(i);
    if (i == controlli) return mano_;
    if (i == controlli + 1) return tavolo_;
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* figlio) const override {
    const int controlli = QAccessibleWidget::childCount();
    if (figlio == mano_) return controlli;
    if (figlio == tavolo_) return controlli + 1;
    return QAccessibleWidget::indexOfChild(figlio);
  }
  QAccessibleInterface* focusChild() const override {
    if (widget()->hasFocus())
      if (AccessibileCarta* c = carta_a_fuoco()) return c;
    return QAccessibleWidget::focusChild();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (QAccessibleInterface* c = QAccessibleWidget::childAt(x, y)) return c;
    for (AccessibileLista* l : {tavolo_, mano_})
      if (QAccessibleInterface* c = l->childAt(x, y)) return c;
    return nullptr;
  }

 private:
  TastieraTavolo& tastiera_;
  AccessibileLista* mano_;
  AccessibileLista* tavolo_;
};

int AccessibileCarta::id() const {
  const Stato& s = panno_.stato();
  if (tavolo_) return r_ <= s.tavolo.righe() ? s.tavolo(c_, r_) : 0;
  if (c_ > s.carte_in_mano) return 0;
  const int id = s.mani(c_, 1);
  return id >= 1 && id <= NUM_CARTE ? id : 0;
}

Rettangolo AccessibileCarta::dove() const {
  const Stato& s = panno_.stato();
  return tavolo_ ? layout::posto_griglia(s, c_, r_) : layout::carta_mano(s, 1, c_);
}

QWindow* AccessibileCarta::window() const {
  return panno_.window();
}
QAccessibleInterface* AccessibileCarta::parent() const {
  return panno_.lista(tavolo_);
}
QRect AccessibileCarta::rect() const {
  return sullo_schermo(panno_.panno(), dove());
}

QAccessible::State AccessibileCarta::state() const {
  QAccessible::State st;
  st.focusable = true;
  st.selectable = true;
  st.focused = panno_.panno()->hasFocus() && panno_.carta_a_fuoco() == this;
  if (tavolo_) {
    // A capture mark is a check the player sets and clears.
    st.checkable = true;
    st.checked = panno_.stato().carta[id()].segnata;
  }
  return st;
}

void AccessibileLista::crea_carte() {
  auto aggiungi = [this](int c, int r) {
    auto* carta = new AccessibileCarta(panno_, tavolo_, c, r);
    QAccessible::registerAccessibleInterface(carta);
    carte_.push_back(carta);
  };
  if (tavolo_) {
    for (int r = 1; r <= RIGHE_MAX; ++r)
      for (int c = 1; c <= COLONNE; ++c) aggiungi(c, r);
  } else {
    for (int slot = 1; slot <= 10; ++slot) aggiungi(slot, 0);
  }
}

QWindow* AccessibileLista::window() const {
  return panno_.window();
}
QAccessibleInterface* AccessibileLista::parent() const {
  return &panno_;
}
QRect AccessibileLista::rect() const {
  const Stato& s = panno_.stato();
  return sullo_schermo(panno_.panno(),
                       tavolo_ ? layout::area_griglia(s) : layout::striscia_mano(s));
}

QAccessibleInterface* fabbrica(const QString&, QObject* oggetto) {
  auto* panno = qobject_cast<PannoTavolo*>(oggetto);
  if (!panno) return nullptr;
  auto* t = panno->findChild<TastieraTavolo*>(QString(), Qt::FindDirectChildrenOnly);
  return t ? new AccessibilePanno(panno, *t) : nullptr;
}

AccessibilePanno* interfaccia_panno(TastieraTavolo& t) {
  return dynamic_cast<AccessibilePanno*>(QAccessible::queryAccessibleInterface(t.panno()));
}

}  // namespace

void collega_accessibilita(QWidget* panno) {
  static bool fatto = false;
  if (!fatto) QAccessible::installFactory(fabbrica);
  fatto = true;
  scollega_accessibilita(panno);
}

void scollega_accessibilita(QWidget* panno) {
  if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(panno))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

QAccessibleInterface* interfaccia_fuoco(TastieraTavolo& t) {
  AccessibilePanno* p = interfaccia_panno(t);
  return p ? p->carta_a_fuoco() : nullptr;
}

QAccessibleInterface* interfaccia_lista(TastieraTavolo& t, bool tavolo) {
  AccessibilePanno* p = interfaccia_panno(t);
  return p ? p->lista(tavolo) : nullptr;
}

}  // namespace cartavolo
