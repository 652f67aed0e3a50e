// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's data (card pictures, songs, the card sound) lies: beside
// the program in the build tree, or in the shared data folder of an installed
// game.
#pragma once

#include <QString>

namespace cartavolo {

// The first folder holding the card pictures among: the program's own folder
// `cartella_programma`, the data folder relative to it (`../share/cartavolo`
// for bin/cartavolo), then the system's data folders. When none has them, the
// program's folder, so that the error names the picture missing there.
QString cartella_dati(const QString& cartella_programma);

}  // namespace cartavolo
