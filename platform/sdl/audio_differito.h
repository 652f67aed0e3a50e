// SPDX-License-Identifier: GPL-3.0-or-later
// The sound, set up when it is first wanted or when prepara() is called,
// whichever comes first: setting it up loads SDL and opens the device, and the
// game's window need not wait for that to show.
#pragma once

#include <memory>
#include <string>

#include "platform/sdl/audio_sdl.h"

namespace cartavolo {

class AudioDifferito : public Suoni, public LettoreMusica {
 public:
  AudioDifferito(std::string cartella, AudioSdl::Posta posta, AudioSdl::Ritardo ritardo);

  // Sets the sound up now, if nothing has yet.
  void prepara();
  bool preparato() const { return audio_ != nullptr; }

  void suona_carta() override;
  bool apri(const std::string& file) override;
  bool suona() override;
  void chiudi() override;

 private:
  AudioSdl& audio();

  std::string cartella_;
  AudioSdl::Posta posta_;
  AudioSdl::Ritardo ritardo_;
  std::unique_ptr<AudioSdl> audio_;
};

}  // namespace cartavolo
