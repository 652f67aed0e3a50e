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

// The device's format when there is no card sound to open it for.
SDL_AudioSpec formato_predefinito() {
  SDL_AudioSpec f{};
  f.freq = 44100;
  f.format = AUDIO_S16SYS;
  f.channels = 2;
  f.samples = 1024;
  return f;
}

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
  attuale = this;
  // The device is opened for the card sound's own format: SDL converts it to
  // whatever the hardware plays.
  const std::string wav = cartella + "/carta.wav";
  formato_carta_ = formato_predefinito();
  if (!sdl_fn_->SDL_LoadWAV_RW(sdl_fn_->SDL_RWFromFile(wav.c_str(), "rb"), 1, &formato_carta_,
                               &carta_, &lunghezza_carta_)) {
    avvisa(Argomento::audio, "no card sound: " + wav + ": " + sdl_fn_->SDL_GetError());
    formato_carta_ = formato_predefinito();
  }
  // The file's format says nothing of the buffer: a short one starts the
  // sound within a few hundredths of a second.
  formato_carta_.samples = formato_predefinito().samples;
  if (!apri_carta()) {
    avvisa(Argomento::audio, std::string("no sound: ") + sdl_fn_->SDL_GetError());
    return;
  }
  disponibile_ = true;
  riposa_tra_poco();
}

AudioSdl::~AudioSdl() {
  if (musica_aperta_) {
    // Once the hook is off no completion can start; a stop makes none.
    mix_fn_->Mix_HookMusicFinished(nullptr);
    mix_fn_->Mix_HaltMusic();
  }
  attuale = nullptr;
  if (brano_) mix_fn_->Mix_FreeMusic(brano_);
  chiudi_dispositivi();
  if (mix_fn_) mix_fn_->Mix_Quit();
  if (carta_) sdl_fn_->SDL_FreeWAV(carta_);
  if (sdl_) sdl_fn_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioSdl::apri_carta() {
  if (carta_dev_ != 0) return true;
  carta_dev_ = sdl_fn_->SDL_OpenAudioDevice(nullptr, 0, &formato_carta_, nullptr, 0);
  if (carta_dev_ == 0) return false;
  sdl_fn_->SDL_PauseAudioDevice(carta_dev_, 0);
  return true;
}

// The mixer, loaded with the first song, and its device.
bool AudioSdl::apri_musica() {
  if (musica_aperta_) return true;
  if (!mix_fn_) {
    std::string errore;
    mix_fn_ = funzioni_mixer(errore);
    if (!mix_fn_) {
      sdl_fn_->SDL_SetError("%s", errore.c_str());
      return false;
    }
    mix_fn_->Mix_Init(MIX_INIT_MID);
    for (const char* sf : SOUNDFONT) {
      std::error_code e;
      if (!std::filesystem::exists(sf, e)) continue;
      mix_fn_->Mix_SetSoundFonts(sf);
      break;
    }
  }
  if (mix_fn_->Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) return false;
  musica_aperta_ = true;
  mix_fn_->Mix_AllocateChannels(0);
  mix_fn_->Mix_VolumeMusic(MIX_MAX_VOLUME * 3 / 4);
  mix_fn_->Mix_HookMusicFinished(fine_musica);
  return true;
}

void AudioSdl::chiudi_dispositivi() {
  if (musica_aperta_) {
    mix_fn_->Mix_HookMusicFinished(nullptr);
    mix_fn_->Mix_CloseAudio();
    musica_aperta_ = false;
  }
  if (carta_dev_ != 0) {
    sdl_fn_->SDL_CloseAudioDevice(carta_dev_);
    carta_dev_ = 0;
  }
}

// Whether the card sound still has samples to play.
bool AudioSdl::suona_ancora() const {
  return carta_dev_ != 0 && sdl_fn_->SDL_GetQueuedAudioSize(carta_dev_) > 0;
}

// Asks for the devices to close once the present sound, if any, is over and
// nothing else has sounded meanwhile.
void AudioSdl::riposa_tra_poco() {
  if (!ritardo_) return;
  const unsigned n = ++suoni_;
  std::weak_ptr<int> vivo = vivo_;
  ritardo_(RIPOSO_MS, [this, vivo, n] {
    if (vivo.expired() || n != suoni_ || !aperto() || brano_) return;
    if (suona_ancora()) {
      riposa_tra_poco();
      return;
    }
    chiudi_dispositivi();
  });
}

void AudioSdl::suona_carta() {
  if (!carta_ || !apri_carta()) return;
  // A new play cuts the last one short and starts over.
  sdl_fn_->SDL_ClearQueuedAudio(carta_dev_);
  sdl_fn_->SDL_QueueAudio(carta_dev_, carta_, lunghezza_carta_);
  riposa_tra_poco();
}

bool AudioSdl::apri(const std::string& file) {
  chiudi();
  if (!disponibile_) return false;
  if (!file_midi_ben_formato(file)) {
    fallita(Argomento::musica, "not a song: " + file);
    return false;
  }
  if (!apri_musica()) {
    fallita(Argomento::audio, std::string("no sound: ") + sdl_fn_->SDL_GetError());
    return false;
  }
  brano_ = mix_fn_->Mix_LoadMUS(file.c_str());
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
  if (mix_fn_->Mix_PlayMusic(brano_, 0) != 0) {
    fallita(Argomento::musica, std::string("cannot play: ") + sdl_fn_->SDL_GetError());
    return false;
  }
  return true;
}

void AudioSdl::chiudi() {
  ferma();
  if (!brano_) return;
  mix_fn_->Mix_FreeMusic(brano_);
  brano_ = nullptr;
  riposa_tra_poco();
}

// The mixer calls the hook for a stop too, inside Mix_HaltMusic: the hook
// reads the number before it moves on, so that stop never counts as an end.
void AudioSdl::ferma() {
  if (musica_aperta_) mix_fn_->Mix_HaltMusic();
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
