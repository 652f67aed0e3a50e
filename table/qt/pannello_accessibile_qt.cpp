// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/qt/pannello_accessibile_qt.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

#include "table/qt/pannello_partner_qt.h"

namespace cartavolo {

namespace {

// Presents a player's name label as a checkable radio button whose checked state is read from the
// label's option button each time a screen reader asks.
class AccessibileNome : public QAccessibleWidget {
 public:
  explicit AccessibileNome(NomeGiocatore* nome)
      : QAccessibleWidget(nome, QAccessible::RadioButton) {}

  NomeGiocatore* nome() const { return static_cast<NomeGiocatore*>(widget()); }

  // Qt's own name comes first; only when it is empty does the label's shown text serve as the
  // name.
  QString text(QAccessible::Text t) const override {
    const QString testo = QAccessibleWidget::text(t);
    return t == QAccessible::Name && testo.isEmpty() ? nome()->text() : testo;
  }
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    st.checkable = true;
    st.checked = nome()->opzione()->isChecked();
    return st;
  }
  // Press is listed first, ahead of the widget's own actions.
  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& azione) override {
    // Press goes through scegli, which clicks the option and runs al_clic, just as Space or Enter
    // does.
    if (azione == pressAction())
      nome()->scegli();
    else
      QAccessibleWidget::doAction(azione);
  }
};

// Returns null for any other object, so Qt builds its usual interface for it.
QAccessibleInterface* fabbrica(const QString&, QObject* oggetto) {
  auto* nome = dynamic_cast<NomeGiocatore*>(oggetto);
  return nome ? new AccessibileNome(nome) : nullptr;
}

}  // namespace

void collega_nome_accessibile(NomeGiocatore* nome) {
  static bool fatto = false;
  if (!fatto) QAccessible::installFactory(fabbrica);
  fatto = true;
  // Qt may have made the label an interface of its own while it was built.
  QAccessibleInterface* fatta = QAccessible::queryAccessibleInterface(nome);
  // Deleting an interface Qt made earlier makes the next query go through the factory.
  if (fatta && !dynamic_cast<AccessibileNome*>(fatta))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(fatta));
  QObject::connect(nome->opzione(), &QAbstractButton::toggled, nome, [nome] {
    // The event marks the checked flag as changed, not its new value; it is sent both when the
    // option turns on and when it turns off.
    QAccessible::State cambiato;
    cambiato.checked = true;
    QAccessibleStateChangeEvent e(nome, cambiato);
    QAccessible::updateAccessibility(&e);
  });
}

}  // namespace cartavolo
