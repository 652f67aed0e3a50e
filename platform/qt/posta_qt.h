// SPDX-License-Identifier: GPL-3.0-or-later
// Hands a call from any thread to the game's thread, to run from its event
// loop, so that it also runs inside the game's waits.
#pragma once

#include <functional>

namespace cartavolo {

void posta_qt(std::function<void()> chiamata);
// The same, after `ms` milliseconds.
void ritarda_qt(int ms, std::function<void()> chiamata);

}  // namespace cartavolo
