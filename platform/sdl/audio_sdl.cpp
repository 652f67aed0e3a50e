// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/audio_sdl.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>

#include "platform/midi.h"

namespace cartavolo {

namespace {

// The mixer's finished-music hook takes no argument.
std::atomic<AudioSdl*> attuale{nullptr};

constexpr const char* SOUNDFONT[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                     "/usr/share/sounds/sf2/default-GM.sf2"};

void avvisa(const std::string& testo) {
  std::fprintf(stderr, "cartavolo: %s\n", testo.c_str());
}

}  // namespace

AudioSdl::AudioSdl(const std::string& cartella, Posta posta) : posta_(std::move(posta)) {
  // SDL would turn SIGINT and SIGTERM into events nobody reads: the program
  // could then no longer be stopped by them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    avvisa(std::string("no sound: ") + SDL_GetError());
    return;
  }
  sdl_ = true;
  Mix_Init(MIX_INIT_MID);
  for (const char* sf : SOUNDFONT) {
    std::error_code e;
    if (!std::filesystem::exists(sf, e)) continue;
    Mix_SetSoundFonts(sf);
    break;
  }
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    avvisa(std::string("no sound: ") + Mix_GetError());
    return;
  }
  dispositivo_ = true;
  Mix_AllocateChannels(1);
  Mix_VolumeMusic(MIX_MAX_VOLUME * 3 / 4);
  const std::string wav = cartella + "/carta.wav";
  carta_ = Mix_LoadWAV(wav.c_str());
  if (!carta_) avvisa("no card sound: " + wav + ": " + Mix_GetError());
  attuale = this;
  Mix_HookMusicFinished(fine_musica);
}

AudioSdl::~AudioSdl() {
  if (dispositivo_) {
    // Once the hook is off no completion can start; a stop makes none.
    Mix_HookMusicFinished(nullptr);
    attuale = nullptr;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (brano_) Mix_FreeMusic(brano_);
    if (carta_) Mix_FreeChunk(carta_);
    Mix_CloseAudio();
  }
  if (sdl_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void AudioSdl::suona_carta() {
  // On its one channel a new play cuts the last one short and starts over.
  if (carta_) Mix_PlayChannel(0, carta_, 0);
}

bool AudioSdl::apri(const std::string& file) {
  chiudi();
  if (!dispositivo_) return false;
  if (!file_midi_ben_formato(file)) {
    fallita("not a song: " + file);
    return false;
  }
  brano_ = Mix_LoadMUS(file.c_str());
  if (!brano_) {
    fallita("cannot open " + file + ": " + Mix_GetError());
    return false;
  }
  return true;
}

bool AudioSdl::suona() {
  if (!brano_) return false;
  ferma();
  if (Mix_PlayMusic(brano_, 0) != 0) {
    fallita(std::string("cannot play: ") + Mix_GetError());
    return false;
  }
  return true;
}

void AudioSdl::chiudi() {
  ferma();
  if (brano_) Mix_FreeMusic(brano_);
  brano_ = nullptr;
}

// The mixer calls the hook for a stop too, inside Mix_HaltMusic: the hook
// reads the number before it moves on, so that stop never counts as an end.
void AudioSdl::ferma() {
  if (dispositivo_) Mix_HaltMusic();
  ++generazione_;
}

void AudioSdl::fallita(const std::string& cosa) {
  avvisa(cosa);
  std::weak_ptr<int> vivo = vivo_;
  posta_([this, vivo] {
    if (!vivo.expired() && al_termine) al_termine(FINE_FALLITA);
  });
}

// On the mixer's thread at the end of a song, or on ours inside a stop.
void SDLCALL AudioSdl::fine_musica() {
  AudioSdl* a = attuale;
  if (!a) return;
  const unsigned g = a->generazione_;
  std::weak_ptr<int> vivo = a->vivo_;
  a->posta_([a, g, vivo] {
    if (vivo.expired() || g != a->generazione_ || !a->al_termine) return;
    a->al_termine(FINE_NATURALE);
  });
}

}  // namespace cartavolo
