// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/qt/annunci_qt.h"

#include <QAccessible>
#include <QWidget>
#include <algorithm>

#include "model/testi.h"

namespace cartavolo {

namespace {

// Both lie over the cloth: a reader that asks where gets the cloth's place.
QRect sopra(const QWidget* panno) {
  // The cloth's top-left corner in global coordinates, with the cloth's size.
  return QRect(panno->mapToGlobal(QPoint(0, 0)), panno->size());
}

}  // namespace

// Has no QObject of its own; its children are the kept notifications in deque order, index 0 the
// oldest.
class AccessibileBarra : public QAccessibleInterface {
 public:
  explicit AccessibileBarra(BarraAnnunci& b) : b_(b) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return b_.panno_->window()->windowHandle(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // Asks Qt for the cloth's interface each time, so it follows whatever interface the cloth has
  // then.
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(b_.panno_);
  }
  QAccessibleInterface* child(int i) const override { return b_.annuncio(i); }
  int childCount() const override { return b_.quanti(); }
  // A pointer search in the deque; anything not kept, including a notification already dropped,
  // gives -1.
  int indexOfChild(const QAccessibleInterface* figlio) const override {
    const auto& a = b_.annunci_;
    const auto it = std::find(a.begin(), a.end(), figlio);
    return it == a.end() ? -1 : static_cast<int>(it - a.begin());
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QString::fromUtf8(testi::NOME_ANNUNCI) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return sopra(b_.panno_); }
  QAccessible::Role role() const override { return QAccessible::StatusBar; }
  QAccessible::State state() const override { return {}; }

 private:
  BarraAnnunci& b_;
};

// The text is fixed at construction, so a late query reads this notification's words and not a
// newer one's.
class AccessibileAnnuncio : public QAccessibleInterface {
 public:
  AccessibileAnnuncio(BarraAnnunci& b, const QString& testo) : b_(b), testo_(testo) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return b_.panno_->window()->windowHandle(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return b_.barra_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? testo_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return sopra(b_.panno_); }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  BarraAnnunci& b_;
  const QString testo_;
};

// Registered so the bar has a unique id and can be removed by it in the destructor.
BarraAnnunci::BarraAnnunci(QWidget* panno) : panno_(panno), barra_(new AccessibileBarra(*this)) {
  QAccessible::registerAccessibleInterface(barra_);
}

// Removes each kept notification, then the bar.
BarraAnnunci::~BarraAnnunci() {
  for (AccessibileAnnuncio* a : annunci_)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(barra_));
}

QAccessibleInterface* BarraAnnunci::interfaccia() const {
  return barra_;
}

// An index outside the kept ones gives null.
QAccessibleInterface* BarraAnnunci::annuncio(int i) const {
  return i >= 0 && i < quanti() ? annunci_[i] : nullptr;
}

// With TENUTI kept, a seventeenth call tells the oldest gone, drops it, then adds the new one
// last, told created and then shown.
void BarraAnnunci::annuncia(const QString& testo,
                            const std::function<void(QAccessibleEvent*)>& notifica) {
  if (testo.isEmpty()) return;
  if (quanti() == TENUTI) {
    AccessibileAnnuncio* vecchio = annunci_.front();
    // Told gone while still registered and in the deque, so a reader that queries it during the
    // event still finds it.
    QAccessibleEvent via(vecchio, QAccessible::ObjectDestroyed);
    notifica(&via);
    // Popped before deletion so the deque never holds a deleted pointer.
    annunci_.pop_front();
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(vecchio));
  }
  auto* nuovo = new AccessibileAnnuncio(*this, testo);
  QAccessible::registerAccessibleInterface(nuovo);
  annunci_.push_back(nuovo);
  QAccessibleEvent creato(nuovo, QAccessible::ObjectCreated);
  notifica(&creato);
  QAccessibleEvent mostrato(nuovo, QAccessible::ObjectShow);
  notifica(&mostrato);
}

}  // namespace cartavolo
