// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/tavolozza_qt.h"

#include <QPalette>
#include <QWidget>

namespace cartavolo {

// Window, Base and Button all take the colour, so frames, input boxes and buttons share it;
// autofill makes the widget paint it.
void colore_sfondo(QWidget* w, QColor c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Base, c);
  p.setColor(QPalette::Button, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// The same three kinds of role as colore_sfondo, for text; autofill is left alone.
void colore_testo(QWidget* w, QColor c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

}  // namespace cartavolo
