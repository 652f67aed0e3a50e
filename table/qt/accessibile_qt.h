// SPDX-License-Identifier: GPL-3.0-or-later
// The painted table as screen readers see it, through Qt's accessibility:
// the cloth is a pane named "Tavolo" whose description is the last thing
// told about the game (the turn, a play, a sweep), with two lists, the
// human's hand and the table's cards, whose items are the cards by their
// Italian names. The controls laid on the cloth stay its children as well.
#pragma once

class QAccessibleInterface;
class QWidget;

namespace cartavolo {

class TastieraTavolo;

// Makes Qt build the cloth's interface from the TastieraTavolo it carries.
// An interface Qt made for the cloth before (a screen reader may ask while
// the window is built) is dropped, so that the next question gets the table's.
void collega_accessibilita(QWidget* panno);
// The cloth's interface goes with the TastieraTavolo it reads.
void scollega_accessibilita(QWidget* panno);

// The interface of the focused card, or null; for focus events.
QAccessibleInterface* interfaccia_fuoco(TastieraTavolo& t);
// The two lists, for the events that say their cards changed.
QAccessibleInterface* interfaccia_lista(TastieraTavolo& t, bool tavolo);

}  // namespace cartavolo
