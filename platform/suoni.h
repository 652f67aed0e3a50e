// SPDX-License-Identifier: GPL-3.0-or-later
// Sound devices: the card sound, played from its start at every call, and the
// music player, which holds at most one song open.
#pragma once

#include <functional>
#include <string>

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

// Completion results of a song, as the media layer reports them.
inline constexpr int FINE_NATURALE = 1;  // the song played to its end
inline constexpr int FINE_FALLITA = 8;   // it could not be opened or played

// The music player. A song is opened by its full path and played from its
// start; the end of a play is reported through al_termine, always on the
// game's thread and never from inside a call of this interface. Only a song
// that played to its end reports FINE_NATURALE: a song stopped by chiudi() or
// by opening another reports nothing.
class LettoreMusica {
 public:
  virtual ~LettoreMusica() = default;
  // Closes what is open and opens the file; false when it cannot be read.
  virtual bool apri(const std::string& file) = 0;
  // Plays the open song from its beginning; false when nothing can play.
  virtual bool suona() = 0;
  virtual void chiudi() = 0;

  std::function<void(int risultato)> al_termine;
};

}  // namespace cartavolo
