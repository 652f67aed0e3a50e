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
  // A pause on a one-shot timer of its own: clears `scaduto`, and serves
  // events until the timer's tick, after ms milliseconds, has set it. A pause
  // begun by a handler inside another pause leaves the outer one intact.
  virtual void pausa(int ms, bool& scaduto) = 0;
  // A steady clock in milliseconds, for what is paced by frames.
  virtual double adesso_ms() const = 0;
  // For work handed to another thread, asked for on the game's thread before
  // the work leaves: the call that thread makes, once, when it is done. It
  // may be made from any thread, also after the wait it serves has ended; it
  // wakes the loop, so that a wait in course looks at its flag again.
  virtual std::function<void()> sveglia() = 0;
};

}  // namespace cartavolo
