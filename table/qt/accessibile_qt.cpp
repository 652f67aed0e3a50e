// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/qt/accessibile_qt.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <algorithm>
#include <array>
#include <vector>

#include "model/applica.h"
#include "model/nomi_carte.h"
#include "model/testi.h"
#include "platform/qt/geometria_qt.h"
#include "table/layout.h"
#include "table/qt/panno_tavolo_qt.h"
#include "table/qt/tastiera_qt.h"

namespace cartavolo {

namespace {

using Notifica = std::function<void(QAccessibleEvent*)>;

// The human's unplayed cards in slot order, and the table's in reading order.
std::vector<int> carte_in_mano(const Stato& s) {
  // Walks slots 1 to carte_in_mano in row 1 of mani and keeps only values from 1 to NUM_CARTE, so
  // a slot holding anything else adds nothing and the list can be shorter than carte_in_mano.
  std::vector<int> ids;
  for (int slot = 1; slot <= s.carte_in_mano; ++slot)
    if (const int id = s.mani(slot, 1); id >= 1 && id <= NUM_CARTE) ids.push_back(id);
  return ids;
}
// Copies carte_in_tavola's order into a vector, the form AccessibileLista::aggiorna compares
// against the list it holds.
std::vector<int> carte_sul_tavolo(const Stato& s) {
  const CarteMossa c = carte_in_tavola(s);
  return {c.begin(), c.end()};
}

// Declared ahead because the card and list objects keep a reference to the pane; every call into
// it is defined further down, once the pane's class is complete.
class AccessibilePanno;

// One card of the 40, in the hand's list, in the table's, or in neither
// (played, taken, in another hand, in the deck), when it shows nowhere.
class AccessibileCarta : public QAccessibleInterface {
 public:
  // The id never changes: the same object passes from list to list, so only its parent, place and
  // state change over the game.
  AccessibileCarta(AccessibilePanno& panno, int id) : panno_(panno), id_(id) {}

  bool isValid() const override { return true; }
  // No QObject stands behind a card, so every answer Qt gives about it comes from these overrides.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    return QString::fromStdString(nome_carta(id_));
  }
  void setText(QAccessible::Text, const QString&) override {}
  // Defined further down, since they read the pane's state and layout.
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;

 private:
  AccessibilePanno& panno_;
  const int id_;
};

// The hand or the table: the cards it held when last brought up to date.
class AccessibileLista : public QAccessibleInterface {
 public:
  AccessibileLista(AccessibilePanno& panno, bool tavolo) : panno_(panno), tavolo_(tavolo) {}

  // A linear search over the ids held since the last aggiorna, never over the live state; at most
  // NUM_CARTE entries.
  bool contiene(int id) const { return std::find(ids_.begin(), ids_.end(), id) != ids_.end(); }
  // Cards that leave the list, or all when their order changed, are told
  // gone while the list still holds them; then those that join are told come.
  void aggiorna(const std::vector<int>& nuovi, const Notifica& notifica);

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int x, int y) const override {
    // Later cards lie over earlier ones.
    for (int i = childCount() - 1; i >= 0; --i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int i) const override;
  int childCount() const override { return static_cast<int>(ids_.size()); }
  // Pointer comparison is enough because each card has exactly one object, the one carta(id)
  // returns.
  int indexOfChild(const QAccessibleInterface* figlio) const override {
    for (int i = 0; i < childCount(); ++i)
      if (child(i) == figlio) return i;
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
  // Wraps card `id`'s object in an event of kind `tipo` and hands it to `notifica`.
  void di(int id, QAccessible::Event tipo, const Notifica& notifica) const;

  AccessibilePanno& panno_;
  bool tavolo_;
  std::vector<int> ids_;
};

// The cloth: the controls laid on it, then the hand, the table and the bar.
class AccessibilePanno : public QAccessibleWidget {
 public:
  // Both lists and all NUM_CARTE cards are registered with Qt so each has a unique id, and the
  // destructor removes each by that id.
  AccessibilePanno(QWidget* w, TastieraTavolo& t)
      : QAccessibleWidget(w, QAccessible::Pane, testi::NOME_TAVOLO),
        tastiera_(t),
        mano_(new AccessibileLista(*this, false)),
        tavolo_(new AccessibileLista(*this, true)) {
    QAccessible::registerAccessibleInterface(mano_);
    QAccessible::registerAccessibleInterface(tavolo_);
    for (int id = 1; id <= NUM_CARTE; ++id) {
      carte_[id] = new AccessibileCarta(*this, id);
      QAccessible::registerAccessibleInterface(carte_[id]);
    }
    // What lies on the table already is simply there: no reader knew otherwise.
    aggiorna([](QAccessibleEvent*) {});
  }
  // The bar's interface is not removed here: it belongs to the BarraAnnunci, whose own destructor
  // removes it.
  ~AccessibilePanno() override {
    for (int id = 1; id <= NUM_CARTE; ++id)
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(carte_[id]));
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(mano_));
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(tavolo_));
  }

  QWidget* panno() const { return widget(); }
  const Stato& stato() const { return tastiera_.contesto().s; }
  AccessibileLista* lista(bool tavolo) const { return tavolo ? tavolo_ : mano_; }
  // Any id outside 1 to NUM_CARTE gives null, which lets carta_a_fuoco return null when the
  // keyboard's focus holds no card.
  AccessibileCarta* carta(int id) const {
    return id >= 1 && id <= NUM_CARTE ? carte_[id] : nullptr;
  }
  // The list that holds the card, or null.
  AccessibileLista* lista_di(int id) const {
    // Answers from the lists as last updated, so a card is placed where readers were last told it
    // is, even if the state has since moved on.
    if (mano_->contiene(id)) return mano_;
    if (tavolo_->contiene(id)) return tavolo_;
    return nullptr;
  }
  // The hand is brought up to date before the table, so a card going from hand to table is told
  // gone from the hand before it is told come to the table.
  void aggiorna(const Notifica& notifica) {
    mano_->aggiorna(carte_in_mano(stato()), notifica);
    tavolo_->aggiorna(carte_sul_tavolo(stato()), notifica);
  }

  AccessibileCarta* carta_a_fuoco() const {
    return carta(tastiera_.fuoco().carta_a_fuoco(stato()));
  }

  // Three children follow the widget's own: the hand, the table and the bar.
  int childCount() const override { return QAccessibleWidget::childCount() + 3; }
  // With two controls, child(0) and child(1) are the controls, child(2) the hand, child(3) the
  // table, child(4) the bar, and child(5) or any higher index null.
  QAccessibleInterface* child(int i) const override {
    const int controlli = QAccessibleWidget::childCount();
    if (i < controlli) return QAccessibleWidget::child(i);
    if (i == controlli) return mano_;
    if (i == controlli + 1) return tavolo_;
    if (i == controlli + 2) return tastiera_.barra().interfaccia();
    return nullptr;
  }
  // Mirrors child(): the hand, table and bar get the three indexes after the controls; anything
  // else goes to the widget's own lookup.
  int indexOfChild(const QAccessibleInterface* figlio) const override {
    const int controlli = QAccessibleWidget::childCount();
    if (figlio == mano_) return controlli;
    if (figlio == tavolo_) return controlli + 1;
    if (figlio == tastiera_.barra().interfaccia()) return controlli + 2;
    return QAccessibleWidget::indexOfChild(figlio);
  }
  // When the cloth has the keyboard and the keyboard's focus is on a card, that card is the focus
  // child; otherwise Qt's answer for the widget stands.
  QAccessibleInterface* focusChild() const override {
    if (widget()->hasFocus())
      if (AccessibileCarta* c = carta_a_fuoco()) return c;
    return QAccessibleWidget::focusChild();
  }
  // Controls on the cloth are tried first, then the table's cards, then the hand's; the result is
  // always a control or a card, never a list, and null where no card lies under the point.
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
  // Indexed by card id, so slot 0 stays null.
  std::array<AccessibileCarta*, NUM_CARTE + 1> carte_{};
};

QWindow* AccessibileCarta::window() const {
  return panno_.window();
}

// A card in neither list still answers: the hand's list is its home.
QAccessibleInterface* AccessibileCarta::parent() const {
  AccessibileLista* l = panno_.lista_di(id_);
  return l ? l : panno_.lista(false);
}

// The list last told picks where to search, the live state gives the place; a card in no list, or
// no longer where that list says, gets an empty rect.
QRect AccessibileCarta::rect() const {
  const Stato& s = panno_.stato();
  const AccessibileLista* l = panno_.lista_di(id_);
  if (l == panno_.lista(false)) {
    for (int slot = 1; slot <= s.carte_in_mano; ++slot)
      if (s.mani(slot, 1) == id_)
        return sullo_schermo(panno_.panno(), layout::carta_mano(s, 1, slot));
  } else if (l) {
    for (int r = 1; r <= s.tavolo.righe(); ++r)
      for (int c = 1; c <= COLONNE; ++c)
        if (s.tavolo(c, r) == id_)
          return sullo_schermo(panno_.panno(), layout::posto_griglia(s, c, r));
  }
  return {};
}

// A card in no list is invisible; a card in either list is focusable and selectable, and focused
// only while the cloth has the keyboard and its focus is this card.
QAccessible::State AccessibileCarta::state() const {
  const Stato& s = panno_.stato();
  const AccessibileLista* l = panno_.lista_di(id_);
  QAccessible::State st;
  st.invisible = l == nullptr;
  st.focusable = true;
  st.selectable = true;
  st.focused = panno_.panno()->hasFocus() && panno_.carta_a_fuoco() == this;
  if (l == panno_.lista(true)) {
    // A capture mark is a check the human sets and clears; a computer
    // player's marks are its own, told in words.
    st.checkable = true;
    // Checked only while turno is 1; on any other turn a marked card reads as unchecked.
    st.checked = s.carta[id_].segnata && s.turno == 1;
  }
  return st;
}

// The event lives on the stack only for the call, so `notifica` must deliver it before returning.
void AccessibileLista::di(int id, QAccessible::Event tipo, const Notifica& notifica) const {
  QAccessibleEvent e(panno_.carta(id), tipo);
  notifica(&e);
}

// Example: held [5,9,12], new [9,12,20]: both orders give [9,12], so only 5 is told gone and 20
// come. With new [12,9] the kept orders differ, so 5, 9 and 12 are told gone, then 12 and 9 come.
void AccessibileLista::aggiorna(const std::vector<int>& nuovi, const Notifica& notifica) {
  const std::vector<int> vecchi = ids_;
  auto in = [](const std::vector<int>& v, int id) {
    return std::find(v.begin(), v.end(), id) != v.end();
  };
  // The cards in both, in each one's order: when the order differs (the hand
  // sorted) they all moved.
  std::vector<int> restano_prima, restano_dopo;
  for (int id : vecchi)
    if (in(nuovi, id)) restano_prima.push_back(id);
  for (int id : nuovi)
    if (in(vecchi, id)) restano_dopo.push_back(id);
  const bool spostate = restano_prima != restano_dopo;
  for (int id : vecchi)
    if (spostate || !in(nuovi, id)) di(id, QAccessible::ObjectDestroyed, notifica);
  // Replaced between the two loops: gone events go out while the list still holds the cards,
  // created ones once it holds the new set.
  ids_ = nuovi;
  for (int id : nuovi)
    if (spostate || !in(vecchi, id)) di(id, QAccessible::ObjectCreated, notifica);
}

QWindow* AccessibileLista::window() const {
  return panno_.window();
}
QAccessibleInterface* AccessibileLista::parent() const {
  return &panno_;
}
QAccessibleInterface* AccessibileLista::child(int i) const {
  // An index outside the held ids gives null.
  return i >= 0 && i < childCount() ? panno_.carta(ids_[i]) : nullptr;
}
// The table's list covers the grid area, the hand's the hand strip, both mapped to screen
// coordinates.
QRect AccessibileLista::rect() const {
  const Stato& s = panno_.stato();
  return sullo_schermo(panno_.panno(),
                       tavolo_ ? layout::area_griglia(s) : layout::striscia_mano(s));
}

// Answers only for a PannoTavolo with a direct TastieraTavolo child; otherwise null, leaving Qt to
// build the interface in its own way.
QAccessibleInterface* fabbrica(const QString&, QObject* oggetto) {
  auto* panno = qobject_cast<PannoTavolo*>(oggetto);
  if (!panno) return nullptr;
  auto* t = panno->findChild<TastieraTavolo*>(QString(), Qt::FindDirectChildrenOnly);
  return t ? new AccessibilePanno(panno, *t) : nullptr;
}

// Null when Qt holds no interface for the cloth, or one that is not an AccessibilePanno.
AccessibilePanno* interfaccia_panno(TastieraTavolo& t) {
  return dynamic_cast<AccessibilePanno*>(QAccessible::queryAccessibleInterface(t.panno()));
}

}  // namespace

void collega_accessibilita(QWidget* panno) {
  // The factory is installed once per process; every call still drops the cloth's current
  // interface, so the next query builds it through the factory.
  static bool fatto = false;
  if (!fatto) QAccessible::installFactory(fabbrica);
  fatto = true;
  scollega_accessibilita(panno);
}

void scollega_accessibilita(QWidget* panno) {
  // Deleting the cached interface makes Qt ask again the next time a reader queries the cloth.
  if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(panno))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

// Each helper below answers null, or does nothing, when the cloth has no AccessibilePanno.
QAccessibleInterface* interfaccia_fuoco(TastieraTavolo& t) {
  AccessibilePanno* p = interfaccia_panno(t);
  return p ? p->carta_a_fuoco() : nullptr;
}

QAccessibleInterface* interfaccia_carta(TastieraTavolo& t, int id) {
  AccessibilePanno* p = interfaccia_panno(t);
  return p ? p->carta(id) : nullptr;
}

QAccessibleInterface* interfaccia_lista(TastieraTavolo& t, bool tavolo) {
  AccessibilePanno* p = interfaccia_panno(t);
  return p ? p->lista(tavolo) : nullptr;
}

void aggiorna_liste(TastieraTavolo& t, const Notifica& notifica) {
  if (AccessibilePanno* p = interfaccia_panno(t)) p->aggiorna(notifica);
}

}  // namespace cartavolo
