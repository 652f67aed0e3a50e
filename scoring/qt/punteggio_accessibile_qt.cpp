// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/qt/punteggio_accessibile_qt.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <algorithm>
#include <array>
#include <vector>

#include "model/nomi_carte.h"
#include "model/testi.h"
#include "platform/qt/geometria_qt.h"
#include "scoring/qt/finestra_punteggio_qt.h"
#include "scoring/qt/tastiera_punteggio_qt.h"

namespace cartavolo {

namespace {

class AccessibileTela;

// The interfaces one makes for what is painted, registered with Qt's cache and
// deleted with their maker by their ids: at the program's end the cache may
// have deleted them first, and an id it no longer holds deletes nothing.
class Registrate {
 public:
  Registrate() = default;
  Registrate(const Registrate&) = delete;
  Registrate& operator=(const Registrate&) = delete;
  ~Registrate() {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }
  template <class Interfaccia>
  Interfaccia* aggiungi(Interfaccia* i) {
    ids_.push_back(QAccessible::registerAccessibleInterface(i));
    return i;
  }

 private:
  std::vector<QAccessible::Id> ids_;
};

// What the painted area paints, as an interface of its own: read-only, with
// no object and no children unless it says otherwise.
class Dipinto : public QAccessibleInterface {
 public:
  explicit Dipinto(AccessibileTela& tela) : tela_(tela) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::State state() const override {
    QAccessible::State st;
    st.readOnly = true;
    return st;
  }

 protected:
  AccessibileTela& tela_;
};

// The painted "S C O R E S".
class AccessibileTitolo : public Dipinto {
 public:
  using Dipinto::Dipinto;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QString(testi::TITOLO_PUNTEGGIO) : QString();
  }
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Heading; }
};

using Carte = std::vector<CartaDipinta> (FinestraPunteggio::*)(int) const;

class AccessibileCarta;

// A team's primiera cards or captured cards, named "Primiera di Anna e Maria".
class AccessibileCarte : public Dipinto {
 public:
  AccessibileCarte(AccessibileTela& tela, Carte carte, int coppia, const char* nome)
      : Dipinto(tela), carte_(carte), coppia_(coppia), nome_(nome) {}

  std::vector<CartaDipinta> carte() const;

  QAccessibleInterface* parent() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* child(int i) const override;
  int childCount() const override { return static_cast<int>(carte().size()); }
  int indexOfChild(const QAccessibleInterface* figlio) const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::List; }

  // The list now holds a new hand's cards. Places it had before are told
  // renamed, new places told added. (Qt 6.4's reorder event reaches AT-SPI
  // malformed, and readers drop it.)
  void segnala();

 private:
  int segnalate_ = 0;
  Carte carte_;
  int coppia_;
  const char* nome_;
  // Made as they are first asked for, one for each place a list has had.
  mutable std::vector<AccessibileCarta*> voci_;
  mutable Registrate registrate_;
};

// The card at place i of a list, while the list holds that many.
class AccessibileCarta : public Dipinto {
 public:
  AccessibileCarta(AccessibileTela& tela, const AccessibileCarte& lista, int i)
      : Dipinto(tela), lista_(lista), i_(i) {}

  bool isValid() const override { return i_ < lista_.childCount(); }
  QAccessibleInterface* parent() const override { return const_cast<AccessibileCarte*>(&lista_); }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return QString::fromStdString(nome_carta(lista_.carte()[i_].id));
  }
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }

 private:
  const AccessibileCarte& lista_;
  int i_;
};

// The painted area: the title and the primiera lists, the widgets over it but
// for the primiera pictures, then the captured cards' lists.
class AccessibileTela : public QAccessibleWidget {
 public:
  AccessibileTela(QWidget* tela, const FinestraPunteggio& finestra);

  const FinestraPunteggio& finestra() const { return finestra_; }
  QWidget* tela() const { return widget(); }
  const std::array<AccessibileCarte*, 4>& liste() const { return liste_; }

  int childCount() const override { return static_cast<int>(figli().size()); }
  QAccessibleInterface* child(int i) const override;
  int indexOfChild(const QAccessibleInterface* figlio) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  std::vector<QAccessibleInterface*> figli() const;
  bool immagine_settanta(const QObject* o) const;

  const FinestraPunteggio& finestra_;
  Registrate registrate_;
  AccessibileTitolo* titolo_;
  // Team 1's and team 2's primiera, then their captured cards.
  std::array<AccessibileCarte*, 4> liste_;
};

QWindow* Dipinto::window() const {
  return tela_.window();
}

QAccessibleInterface* AccessibileTitolo::parent() const {
  return &tela_;
}
QRect AccessibileTitolo::rect() const {
  return sullo_schermo(tela_.tela(), tela_.finestra().riquadro_titolo());
}

std::vector<CartaDipinta> AccessibileCarte::carte() const {
  return (tela_.finestra().*carte_)(coppia_);
}

QAccessibleInterface* AccessibileCarte::parent() const {
  return &tela_;
}

QAccessibleInterface* AccessibileCarte::child(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  while (static_cast<int>(voci_.size()) <= i) {
    const int n = static_cast<int>(voci_.size());
    voci_.push_back(registrate_.aggiungi(new AccessibileCarta(tela_, *this, n)));
  }
  return voci_[i];
}

int AccessibileCarte::indexOfChild(const QAccessibleInterface* figlio) const {
  const auto it = std::find(voci_.begin(), voci_.end(), figlio);
  return it != voci_.end() && (*it)->isValid() ? static_cast<int>(it - voci_.begin()) : -1;
}

// Later cards lie over earlier ones.
QAccessibleInterface* AccessibileCarte::childAt(int x, int y) const {
  for (int i = childCount() - 1; i >= 0; --i)
    if (child(i)->rect().contains(x, y)) return child(i);
  return nullptr;
}

void AccessibileCarte::segnala() {
  const int n = childCount();
  for (int i = 0; i < n; ++i) {
    QAccessibleEvent e(child(i), i < segnalate_ ? QAccessible::NameChanged : QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&e);
  }
  segnalate_ = n;
}

QString AccessibileCarte::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  return nome_ + coppia_a_voce(tela_.finestra().intestazione(coppia_)->text());
}

QRect AccessibileCarte::rect() const {
  QRect r;
  for (const CartaDipinta& c : carte()) r |= sullo_schermo(tela_.tela(), c.dove);
  return r;
}

QRect AccessibileCarta::rect() const {
  return isValid() ? sullo_schermo(tela_.tela(), lista_.carte()[i_].dove) : QRect();
}

AccessibileTela::AccessibileTela(QWidget* tela, const FinestraPunteggio& finestra)
    : QAccessibleWidget(tela),
      finestra_(finestra),
      titolo_(registrate_.aggiungi(new AccessibileTitolo(*this))) {
  for (int c = 1; c <= 2; ++c) {
    liste_[c - 1] = registrate_.aggiungi(
        new AccessibileCarte(*this, &FinestraPunteggio::primiera, c, testi::PRIMIERA_DI));
    liste_[c + 1] = registrate_.aggiungi(
        new AccessibileCarte(*this, &FinestraPunteggio::prese, c, testi::CARTE_PRESE_DA));
  }
}

bool AccessibileTela::immagine_settanta(const QObject* o) const {
  for (int i = 1; i <= 8; ++i)
    if (finestra_.immagine_settanta(i) == o) return true;
  return false;
}

std::vector<QAccessibleInterface*> AccessibileTela::figli() const {
  std::vector<QAccessibleInterface*> v = {titolo_, liste_[0], liste_[1]};
  for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
    QAccessibleInterface* c = QAccessibleWidget::child(i);
    if (c && !immagine_settanta(c->object())) v.push_back(c);
  }
  v.push_back(liste_[2]);
  v.push_back(liste_[3]);
  return v;
}

QAccessibleInterface* AccessibileTela::child(int i) const {
  const std::vector<QAccessibleInterface*> v = figli();
  return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : nullptr;
}

int AccessibileTela::indexOfChild(const QAccessibleInterface* figlio) const {
  const std::vector<QAccessibleInterface*> v = figli();
  const auto it = std::find(v.begin(), v.end(), figlio);
  return it != v.end() ? static_cast<int>(it - v.begin()) : -1;
}

QAccessibleInterface* AccessibileTela::childAt(int x, int y) const {
  for (QAccessibleInterface* c : figli())
    if (!c->state().invisible && c->rect().contains(x, y)) return c;
  return nullptr;
}

// A cell or a total: a table's cell to a screen reader, which then reads its
// description too (a label's it leaves out).
class AccessibileCasella : public QAccessibleWidget {
 public:
  explicit AccessibileCasella(CasellaFoglio* casella)
      : QAccessibleWidget(casella, QAccessible::Cell) {}
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    st.readOnly = true;
    return st;
  }
};

QAccessibleInterface* fabbrica(const QString&, QObject* oggetto) {
  if (auto* casella = dynamic_cast<CasellaFoglio*>(oggetto)) return new AccessibileCasella(casella);
  auto* finestra = qobject_cast<FinestraPunteggio*>(oggetto ? oggetto->parent() : nullptr);
  if (!finestra || finestra->tela() != oggetto) return nullptr;
  return new AccessibileTela(finestra->tela(), *finestra);
}

}  // namespace

QString coppia_a_voce(const QString& etichetta) {
  const qsizetype trattino = etichetta.lastIndexOf('-');
  if (trattino < 0) return etichetta;
  return etichetta.left(trattino) + testi::TRA_COMPAGNI + etichetta.mid(trattino + 1);
}

void nomina_cella(QLabel* cella, int k, const QString& coppia, int mano) {
  cella->setAccessibleName(QString(testi::COLONNE_PUNTEGGIO[k % 5]) + testi::DOPO_COLONNA +
                           cella->text().trimmed());
  cella->setAccessibleDescription(coppia_a_voce(coppia) + testi::CELLA_MANO + QString::number(mano));
}

void nomina_totale(QLabel* totale, const QString& coppia) {
  totale->setAccessibleName(coppia_a_voce(coppia) + ' ' + totale->text().trimmed());
  totale->setAccessibleDescription(testi::NOME_TOTALE);
}

void collega_accessibilita_punteggio(QWidget* w) {
  static bool fatto = false;
  if (!fatto) QAccessible::installFactory(fabbrica);
  fatto = true;
  // Qt may have made the widget an interface of its own while it was built.
  QAccessibleInterface* fatta = QAccessible::queryAccessibleInterface(w);
  if (fatta && !dynamic_cast<AccessibileTela*>(fatta) && !dynamic_cast<AccessibileCasella*>(fatta))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(fatta));
}

void segnala_carte(QWidget* tela) {
  if (!QAccessible::isActive()) return;
  auto* t = dynamic_cast<AccessibileTela*>(QAccessible::queryAccessibleInterface(tela));
  if (!t) return;
  for (AccessibileCarte* l : t->liste()) l->segnala();
}

}  // namespace cartavolo
