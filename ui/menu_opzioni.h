// SPDX-License-Identifier: GPL-3.0-or-later
// The game options of the menu bar: variant and match length ("&Partita"),
// speed and deleting the statistics ("&Opzioni"). Every option change marks
// its item, unmarks the others of its group and rewrites the settings file.
// None touches a running hand: the game reads the new value where it next
// needs it.
#pragma once

namespace cartavolo {

struct Contesto;

// index 0: classic, four table cards; 2: no table cards.
void menu_tipogioco_Click(Contesto& ctx, int index);
// index 1: a match to 11 points; 2: to 21.
void menu_score_Click(Contesto& ctx, int index);
// index 1..3: "bassa", "media", "alta" (velocita 10, 20, 30).
void velocita_gioco_Click(Contesto& ctx, int index);
// "Cancella le statistiche": asks, and on Yes empties the statistics.
void cancella_statistiche_Click(Contesto& ctx);

}  // namespace cartavolo
