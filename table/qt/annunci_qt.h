// SPDX-License-Identifier: GPL-3.0-or-later
// What the game says to a screen reader while the keyboard stays on the cards.
// Qt 6.4 has no announcement event, and a screen reader reads a description
// that changes only on the object with the focus; what it does speak, wherever
// the focus is, is a notification that shows. So the cloth carries a status
// bar, "Annunci", and every announcement is a new notification in it, shown
// once, whose words never change: a reader that asks for them late, after
// the next announcement has come, still reads this one's. The last few stay
// in the bar, oldest first, for whoever reviews them.
#pragma once

#include <QString>
#include <deque>
#include <functional>

class QAccessibleEvent;
class QAccessibleInterface;
class QWidget;

namespace cartavolo {

class AccessibileBarra;
class AccessibileAnnuncio;

class BarraAnnunci {
 public:
  // The bar lies over `panno`, whose interface is its parent.
  explicit BarraAnnunci(QWidget* panno);
  ~BarraAnnunci();
  BarraAnnunci(const BarraAnnunci&) = delete;
  BarraAnnunci& operator=(const BarraAnnunci&) = delete;

  // A new notification with `testo`, told through `notifica`: created in the
  // bar, then shown. An empty text says nothing.
  void annuncia(const QString& testo, const std::function<void(QAccessibleEvent*)>& notifica);

  QAccessibleInterface* interfaccia() const;
  // The notifications kept, oldest first.
  int quanti() const { return static_cast<int>(annunci_.size()); }
  QAccessibleInterface* annuncio(int i) const;

  // How many stay: enough for a reader that lags a whole play behind.
  static constexpr int TENUTI = 16;

 private:
  friend class AccessibileBarra;
  friend class AccessibileAnnuncio;

  QWidget* panno_;
  AccessibileBarra* barra_;
  std::deque<AccessibileAnnuncio*> annunci_;
};

}  // namespace cartavolo
