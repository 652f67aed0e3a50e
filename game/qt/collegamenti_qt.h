// SPDX-License-Identifier: GPL-3.0-or-later
// How the program's parts are joined: the table window's events to the game's
// handlers, and the match loop's stages to the files and the score window.
// The game and the tests that run the whole program join them the same way.
#pragma once

namespace cartavolo {

struct Contesto;
class FinestraTavolo;
class FinestraPunteggio;
class StadiPartita;

// Resize, presses on the cloth, the option menus, and the panel (an accepted
// name rebuilds the pair labels and saves the settings).
void collega_finestra(FinestraTavolo& finestra, Contesto& ctx);

// Start-up prepares the statistics labels, then reads the settings; a match
// closed is recorded; the score window shows each hand and is unloaded at a
// new match.
void collega_stadi(StadiPartita& stadi, FinestraPunteggio& punteggio);

}  // namespace cartavolo
