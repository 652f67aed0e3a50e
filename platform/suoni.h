// SPDX-License-Identifier: GPL-3.0-or-later
// Sound devices: the card sound, played from its start at every call.
#pragma once

namespace cartavolo {

class Suoni {
 public:
  virtual ~Suoni() = default;
  virtual void suona_carta() = 0;
};

// Plays nothing; counts the calls so that tests can see where sound belongs.
class SuoniMuti : public Suoni {
 public:
  void suona_carta() override { ++carte; }
  long carte = 0;
};

}  // namespace cartavolo
