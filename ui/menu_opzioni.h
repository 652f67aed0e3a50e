// SPDX-License-Identifier: GPL-3.0-or-later
// The game options of the menu bar: variant and match length ("&Partita"),
// speed, deleting the statistics and the opponents ("&Opzioni"). Every option
// change marks its item, unmarks the others of its group and rewrites the
// settings file that keeps it.
// None touches a running hand: the game reads the new value where it next
// needs it.
#pragma once

#include "model/stato.h"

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

// "Avversari": "Normali" or "Campioni", kept in the program's own settings
// file (Config.lvt is left as it is). The items are enabled only between
// matches, so that a match is played against the same opponents throughout.
void menu_avversari_Click(Contesto& ctx, Avversari scelta);
// The item of the opponents in force marked, and named in the help and the
// about panel.
void segna_avversari(Contesto& ctx);
// The two items enabled between matches; during a match only the one in force.
void abilita_avversari(Contesto& ctx, bool tra_partite);

}  // namespace cartavolo
