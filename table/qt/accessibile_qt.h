// SPDX-License-Identifier: GPL-3.0-or-later
// The painted table as screen readers see it, through Qt's accessibility:
// the cloth is a pane named "Tavolo" with two lists, the human's hand and the
// table's cards, and the bar of announcements (annunci_qt.h). The controls
// laid on the cloth stay its children as well.
//
// Each of the 40 cards is one accessible object for the whole game, named
// after its card: a reader that keeps an object never finds it renamed or
// dead. The lists hold the cards as they were when last brought up to date
// (aggiorna_liste), and every card that leaves or joins a list is told then,
// so what a reader has cached and what it is told always agree.
#pragma once

#include <functional>

class QAccessibleEvent;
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
// The object of card `id` (1..40), or null.
QAccessibleInterface* interfaccia_carta(TastieraTavolo& t, int id);
// The hand's list, or the table's.
QAccessibleInterface* interfaccia_lista(TastieraTavolo& t, bool tavolo);
// Brings both lists up to the table as it is, telling through `notifica` each
// card that left a list (before it goes) and each that joined one.
void aggiorna_liste(TastieraTavolo& t, const std::function<void(QAccessibleEvent*)>& notifica);

}  // namespace cartavolo
