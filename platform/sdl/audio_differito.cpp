// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/audio_differito.h"

#include <utility>

namespace cartavolo {

AudioDifferito::AudioDifferito(std::string cartella, AudioSdl::Posta posta,
                               AudioSdl::Ritardo ritardo)
    : cartella_(std::move(cartella)), posta_(std::move(posta)), ritardo_(std::move(ritardo)) {}

void AudioDifferito::prepara() {
  audio();
}

AudioSdl& AudioDifferito::audio() {
  if (!audio_) {
    audio_ = std::make_unique<AudioSdl>(cartella_, posta_, ritardo_);
    // The end of a song goes to whoever listens here.
    audio_->al_termine = [this](int risultato) {
      if (al_termine) al_termine(risultato);
    };
  }
  return *audio_;
}

void AudioDifferito::suona_carta() {
  audio().suona_carta();
}

bool AudioDifferito::apri(const std::string& file) {
  return audio().apri(file);
}

bool AudioDifferito::suona() {
  return audio().suona();
}

// Nothing is open before the sound is set up: nothing to close.
void AudioDifferito::chiudi() {
  if (audio_) audio_->chiudi();
}

}  // namespace cartavolo
