// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting. The game runs on the one user-interface thread: every wait blocks
// in the event loop until the flag it waits for has changed, so that handlers
// run in between and an idle game uses no CPU. A quit requested from inside
// any wait surfaces as the exception Uscita, which unwinds the game cleanly.
#pragma once

#include <functional>

namespace cartavolo {

struct Uscita {};

class CicloEventi {
 public:
  virtual ~CicloEventi() = default;
  // Serves events until fatto() holds. Throws Uscita when the program is to end.
  virtual void attendi(const std::function<bool()>& fatto) = 0;
  // Serves the events already waiting, without blocking.
  virtual void pompa() = 0;
  // The one-shot timer: after ms milliseconds scatto() runs once.
  virtual void avvia_timer(int ms, std::function<void()> scatto) = 0;
  virtual void ferma_timer() = 0;
};

}  // namespace cartavolo
