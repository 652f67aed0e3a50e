// SPDX-License-Identifier: GPL-3.0-or-later
// Sound through SDL2: the card sound on SDL's audio queue, and the songs
// through SDL2_mixer and FluidSynth with a General MIDI soundfont, on a device
// of their own that the first song opens (the mixer is not even loaded while
// no song is chosen). Without an audio device, a soundfont or the card sound
// the game stays silent and goes on.
//
// An open device keeps SDL's mixing thread waking dozens of times a second,
// even for silence; so the devices are closed once nothing has sounded for a
// few seconds and no song is open, and opened again by the next sound. A
// player thinking over a card costs no CPU.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "model/avvisi.h"
#include "platform/suoni.h"

namespace cartavolo {

struct FunzioniSdl;
struct FunzioniMixer;

class AudioSdl : public Suoni, public LettoreMusica {
 public:
  // Hands a call to the game's thread, to run after the current event. May be
  // called from the mixer's thread.
  using Posta = std::function<void(std::function<void()>)>;
  // Hands a call to the game's thread, to run after `ms` milliseconds.
  using Ritardo = std::function<void(int ms, std::function<void()>)>;

  // Silence this long, with no song open, closes the device.
  static constexpr int RIPOSO_MS = 3000;

  // `cartella` is the program's folder, which holds carta.wav. One instance
  // at a time: the mixer is one for the whole process.
  AudioSdl(const std::string& cartella, Posta posta, Ritardo ritardo);
  ~AudioSdl() override;
  AudioSdl(const AudioSdl&) = delete;
  AudioSdl& operator=(const AudioSdl&) = delete;

  // Whether the game has sound: an audio device could be opened at start.
  bool attivo() const { return disponibile_; }
  // Whether a device is open now.
  bool aperto() const { return carta_dev_ != 0 || musica_aperta_; }

  void suona_carta() override;
  bool apri(const std::string& file) override;
  bool suona() override;
  void chiudi() override;

 private:
  static void SDLCALL fine_musica();
  bool apri_carta();
  bool apri_musica();
  bool suona_ancora() const;
  void chiudi_dispositivi();
  void riposa_tra_poco();
  void ferma();
  // Says why a song cannot play, and ends it as failed.
  void fallita(Argomento argomento, const std::string& cosa);

  Posta posta_;
  Ritardo ritardo_;
  // Null when the library could not be loaded: the game is then silent. The
  // mixer's, until the first song.
  const FunzioniSdl* sdl_fn_ = nullptr;
  const FunzioniMixer* mix_fn_ = nullptr;
  bool sdl_ = false;
  bool disponibile_ = false;
  // The card sound's device, and its sound in the format it was opened for.
  SDL_AudioDeviceID carta_dev_ = 0;
  SDL_AudioSpec formato_carta_{};
  Uint8* carta_ = nullptr;
  Uint32 lunghezza_carta_ = 0;
  bool musica_aperta_ = false;
  // Moved on by every sound: a rest asked for before the latest sound is void.
  unsigned suoni_ = 0;
  Mix_Music* brano_ = nullptr;
  // Every stop or play the program makes moves it on: a completion that
  // carries an older number was a stop, or was overtaken, and is no end.
  std::atomic<unsigned> generazione_{0};
  // Calls posted to the game's thread check it before they touch this object.
  std::shared_ptr<int> vivo_ = std::make_shared<int>(0);
};

}  // namespace cartavolo
