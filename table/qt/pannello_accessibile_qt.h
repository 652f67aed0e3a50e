// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's player names as screen readers see them, through Qt's
// accessibility: radio buttons, checked while their option button is, whose
// press chooses that partner as Space does.
#pragma once

namespace cartavolo {

class NomeGiocatore;

// Makes Qt build the name's interface, and tells a screen reader when the
// name's option turns on or off. Called at the end of the name's constructor.
void collega_nome_accessibile(NomeGiocatore* nome);

}  // namespace cartavolo
