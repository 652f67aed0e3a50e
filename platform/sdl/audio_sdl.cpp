// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/audio_sdl.h"

#include <filesystem>

#include "model/avvisi.h"
#include "platform/midi.h"
#include "platform/sdl/sdl_dinamico.h"

namespace cartavolo {

namespace {

// The mixer's finished-music hook takes no argument.
std::atomic<AudioSdl*> attuale{nullptr};

constexpr const char* SOUNDFONT[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                     "/usr/share/sounds/sf2/default-GM.sf2"};

}  // namespace

AudioSdl::AudioSdl(const std::string& cartella, Posta posta, Ritardo ritardo)
    : posta_(std::move(posta)), ritardo_(std::move(ritardo)) {
  std::string errore;
  sdl_fn_ = funzioni_sdl(errore);
  if (!sdl_fn_) {
    avvisa(Argomento::audio, "no sound: " + errore);
    return;
  }
  // SDL would turn SIGINT and SIGTERM into events nobody reads: the program
  // could then no longer be stopped by them.
  sdl_fn_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl_fn_->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    avvisa(Argomento::audio, std::string("no sound: ") + sdl_fn_->SDL_GetError());
    return;
  }
  sdl_ = true;
  sdl_fn_->Mix_Init(MIX_INIT_MID);
  for (const char* sf : SOUNDFONT) {
    std::error_code e;
    if (!std::filesystem::exists(sf, e)) continue;
    sdl_fn_->Mix_SetSoundFonts(sf);
    break;
  }
  attuale = this;
  if (!apri_dispositivo()) {
    avvisa(Argomento::audio, std::string("no sound: ") + sdl_fn_->SDL_GetError());
    return;
  }
  disponibile_ = true;
  // Loaded in the device's format, which every later opening asks for again.
  const std::string wav = cartella + "/carta.wav";
  carta_ = sdl_fn_->Mix_LoadWAV_RW(sdl_fn_->SDL_RWFromFile(wav.c_str(), "rb"), 1);
  if (!carta_) avvisa(Argomento::audio, "no card sound: " + wav + ": " + sdl_fn_->SDL_GetError());
  riposa_tra_poco();
}

AudioSdl::~AudioSdl() {
  if (aperto_) {
    // Once the hook is off no completion can start; a stop makes none.
    sdl_fn_->Mix_HookMusicFinished(nullptr);
    sdl_fn_->Mix_HaltMusic();
    sdl_fn_->Mix_HaltChannel(-1);
  }
  attuale = nullptr;
  if (brano_) sdl_fn_->Mix_FreeMusic(brano_);
  if (carta_) sdl_fn_->Mix_FreeChunk(carta_);
  if (aperto_) sdl_fn_->Mix_CloseAudio();
  if (sdl_) {
    sdl_fn_->Mix_Quit();
    sdl_fn_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool AudioSdl::apri_dispositivo() {
  if (aperto_) return true;
  if (sdl_fn_->Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) return false;
  aperto_ = true;
  sdl_fn_->Mix_AllocateChannels(1);
  sdl_fn_->Mix_VolumeMusic(MIX_MAX_VOLUME * 3 / 4);
  sdl_fn_->Mix_HookMusicFinished(fine_musica);
  return true;
}

void AudioSdl::chiudi_dispositivo() {
  sdl_fn_->Mix_HookMusicFinished(nullptr);
  sdl_fn_->Mix_CloseAudio();
  aperto_ = false;
}

// Asks for the device to close once the present sound, if any, is over and
// nothing else has sounded meanwhile.
void AudioSdl::riposa_tra_poco() {
  if (!ritardo_) return;
  const unsigned n = ++suoni_;
  std::weak_ptr<int> vivo = vivo_;
  ritardo_(RIPOSO_MS, [this, vivo, n] {
    if (vivo.expired() || n != suoni_ || !aperto_ || brano_) return;
    if (sdl_fn_->Mix_Playing(-1) > 0) {
      riposa_tra_poco();
      return;
    }
    chiudi_dispositivo();
  });
}

void AudioSdl::suona_carta() {
  if (!carta_ || !apri_dispositivo()) return;
  // On its one channel a new play cuts the last one short and starts over.
  sdl_fn_->Mix_PlayChannelTimed(0, carta_, 0, -1);
  riposa_tra_poco();
}

bool AudioSdl::apri(const std::string& file) {
  chiudi();
  if (!disponibile_) return false;
  if (!file_midi_ben_formato(file)) {
    fallita(Argomento::musica, "not a song: " + file);
    return false;
  }
  if (!apri_dispositivo()) {
    fallita(Argomento::audio, std::string("no sound: ") + sdl_fn_->SDL_GetError());
    return false;
  }
  brano_ = sdl_fn_->Mix_LoadMUS(file.c_str());
  if (!brano_) {
    fallita(Argomento::musica, "cannot open " + file + ": " + sdl_fn_->SDL_GetError());
    riposa_tra_poco();
    return false;
  }
  return true;
}

bool AudioSdl::suona() {
  if (!brano_) return false;
  ferma();
  if (sdl_fn_->Mix_PlayMusic(brano_, 0) != 0) {
    fallita(Argomento::musica, std::string("cannot play: ") + sdl_fn_->SDL_GetError());
    return false;
  }
  return true;
}

void AudioSdl::chiudi() {
  ferma();
  if (!brano_) return;
  sdl_fn_->Mix_FreeMusic(brano_);
  brano_ = nullptr;
  riposa_tra_poco();
}

// The mixer calls the hook for a stop too, inside Mix_HaltMusic: the hook
// reads the number before it moves on, so that stop never counts as an end.
void AudioSdl::ferma() {
  if (aperto_) sdl_fn_->Mix_HaltMusic();
  ++generazione_;
}

void AudioSdl::fallita(Argomento argomento, const std::string& cosa) {
  avvisa(argomento, cosa);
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
    if (vivo.expired() || g != a->generazione_) return;
    if (a->al_termine) a->al_termine(FINE_NATURALE);
    // Unless the end started another song.
    a->riposa_tra_poco();
  });
}

}  // namespace cartavolo
