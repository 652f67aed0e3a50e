// SPDX-License-Identifier: GPL-3.0-or-later
// The help, rules and about panels: read-only texts laid over the table. At
// most one is shown at a time; each opens and closes from its menu-bar
// command or by a click on it, and the game goes on underneath.
#pragma once

namespace cartavolo {

struct Contesto;

// Start-up: the texts, the design places scaled to the window, all hidden.
void prepara_pannelli(Contesto& ctx);
// The help's and the about panel's texts, which name the opponents in force.
void testi_pannelli(Contesto& ctx);

void help_Click(Contesto& ctx);        // "&Help"
void istruzioni_Click(Contesto& ctx);  // "&Regole"
void menu_about_Click(Contesto& ctx);  // "&Info"
void TxtHelp_Click(Contesto& ctx);
void TxtEnglish_Click(Contesto& ctx);
void Text4_Click(Contesto& ctx);

}  // namespace cartavolo
