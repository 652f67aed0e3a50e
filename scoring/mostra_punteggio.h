// SPDX-License-Identifier: GPL-3.0-or-later
// The score sheet in the match loop: shown after every hand, it waits for the
// user's "Continua" or "Nuova Partita". Quitting ends the wait with Uscita.
#pragma once

#include "scoring/foglio_punteggio.h"

namespace cartavolo {

struct Contesto;
struct Stato;

// Dis_Carte: shows the captured cards, then waits in the event loop until
// scelta_score is set.
void Dis_Carte(Contesto& ctx, FoglioPunteggio& foglio);

// The match loop's score step: the window made visible, risultato told to
// the listeners (the sheet among them, FoglioInAscolto), Dis_Carte. Returns
// with fine_partita false after "Continua", true after "Nuova Partita".
void mostra_punteggio(Contesto& ctx, FoglioPunteggio& foglio);

// The window's commands. "Continua" goes on with the match and hides the
// window with its rows; "Nuova Partita" leaves it visible for the match loop
// to record the match and unload it.
void continua_Click(Stato& s, FoglioPunteggio& foglio);
void newgame_Click(Stato& s);

}  // namespace cartavolo
