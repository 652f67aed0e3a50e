// SPDX-License-Identifier: GPL-3.0-or-later
// SDL2 and SDL2_mixer, loaded by name rather than linked: SDL when the sound
// is first wanted, the mixer when a song is. They and the decoders the mixer
// is built with are some fifty libraries, which would otherwise be mapped
// before the program's first line, delay its window and take memory while no
// song plays.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace cartavolo {

// Every SDL function the sound uses: SDL's own for the card sound, played on
// SDL's audio queue, and the mixer's for the songs, loaded only when a song is
// first opened. The names are SDL's, so that a call reads as SDL's own.
#define CARTAVOLO_FUNZIONI_SDL(X) \
  X(SDL_SetHint)                  \
  X(SDL_InitSubSystem)            \
  X(SDL_QuitSubSystem)            \
  X(SDL_GetError)                 \
  X(SDL_SetError)                 \
  X(SDL_RWFromFile)               \
  X(SDL_LoadWAV_RW)               \
  X(SDL_FreeWAV)                  \
  X(SDL_OpenAudioDevice)          \
  X(SDL_CloseAudioDevice)         \
  X(SDL_PauseAudioDevice)         \
  X(SDL_QueueAudio)               \
  X(SDL_ClearQueuedAudio)         \
  X(SDL_GetQueuedAudioSize)

#define CARTAVOLO_FUNZIONI_MIXER(X) \
  X(Mix_Init)                       \
  X(Mix_Quit)                       \
  X(Mix_SetSoundFonts)              \
  X(Mix_OpenAudioDevice)            \
  X(Mix_CloseAudio)                 \
  X(Mix_AllocateChannels)           \
  X(Mix_VolumeMusic)                \
  X(Mix_HookMusicFinished)          \
  X(Mix_LoadMUS)                    \
  X(Mix_FreeMusic)                  \
  X(Mix_PlayMusic)                  \
  X(Mix_HaltMusic)

#define CARTAVOLO_PUNTATORE(nome) decltype(&::nome) nome = nullptr;
struct FunzioniSdl {
  CARTAVOLO_FUNZIONI_SDL(CARTAVOLO_PUNTATORE)
};
struct FunzioniMixer {
  CARTAVOLO_FUNZIONI_MIXER(CARTAVOLO_PUNTATORE)
};
#undef CARTAVOLO_PUNTATORE

// The functions, loaded at the first call and kept for the process's life;
// null when a library or a function is missing, with the reason in `errore`.
const FunzioniSdl* funzioni_sdl(std::string& errore);
const FunzioniMixer* funzioni_mixer(std::string& errore);

}  // namespace cartavolo
