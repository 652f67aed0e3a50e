// SPDX-License-Identifier: GPL-3.0-or-later
// The score window as screen readers see it, through Qt's accessibility. The
// boxes of the sheet are table cells: a cell is named by its heading and what
// it holds and described by its team and hand, a total is named by its team. The
// painted area adds what it paints: the title as a heading, and each team's
// primiera cards and captured cards as lists whose items are the cards by
// their Italian names; the primiera pictures leave the tree to those lists.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace cartavolo {

// A team as the window labels it, "Anna-Maria", as a screen reader says it,
// "Anna e Maria". Only the human's name, always the first, may hold a '-': the
// two names part at the last one.
QString coppia_a_voce(const QString& etichetta);

// Cell k (0..9, team 1's five then team 2's) of hand `mano` (from 1), of the
// team labelled `coppia`.
void nomina_cella(QLabel* cella, int k, const QString& coppia, int mano);
// A total, after its text is written.
void nomina_totale(QLabel* totale, const QString& coppia);

// Makes Qt build the interface of a score window's painted area (the window's
// central widget, in place) or of a box of its sheet.
void collega_accessibilita_punteggio(QWidget* w);
// The cards of the lists changed (a new hand's).
void segnala_carte(QWidget* tela);

}  // namespace cartavolo
