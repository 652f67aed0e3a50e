// SPDX-License-Identifier: GPL-3.0-or-later
// Colouring a widget through its palette: the back colour of a box, frame or
// button, and the colour of its text.
#pragma once

#include <QColor>

class QWidget;

namespace cartavolo {

void colore_sfondo(QWidget* w, QColor c);
void colore_testo(QWidget* w, QColor c);

}  // namespace cartavolo
