// SPDX-License-Identifier: GPL-3.0-or-later
// SDL2 and SDL2_mixer, loaded by name when the sound is first wanted rather
// than linked: they and the decoders the mixer is built with are some fifty
// libraries, which would otherwise be mapped before the program's first line
// and delay its window.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace cartavolo {

// Every SDL function the sound uses. The names are SDL's, so that a call
// reads as SDL's own.
#define CARTAVOLO_FUNZIONI_SDL(X) \
  X(SDL_SetHint)                  \
  X(SDL_InitSubSystem)            \
  X(SDL_QuitSubSystem)            \
  X(SDL_GetError)                 \
  X(SDL_RWFromFile)               \
  X(Mix_Init)                     \
  X(Mix_Quit)                     \
  X(Mix_SetSoundFonts)            \
  X(Mix_OpenAudioDevice)          \
  X(Mix_CloseAudio)               \
  X(Mix_AllocateChannels)         \
  X(Mix_VolumeMusic)              \
  X(Mix_HookMusicFinished)        \
  X(Mix_LoadWAV_RW)               \
  X(Mix_FreeChunk)                \
  X(Mix_PlayChannelTimed)         \
  X(Mix_Playing)                  \
  X(Mix_HaltChannel)              \
  X(Mix_LoadMUS)                  \
  X(Mix_FreeMusic)                \
  X(Mix_PlayMusic)                \
  X(Mix_HaltMusic)

struct FunzioniSdl {
#define CARTAVOLO_PUNTATORE(nome) decltype(&::nome) nome = nullptr;
  CARTAVOLO_FUNZIONI_SDL(CARTAVOLO_PUNTATORE)
#undef CARTAVOLO_PUNTATORE
};

// The functions, loaded at the first call and kept for the process's life;
// null when a library or a function is missing, with the reason in `errore`.
const FunzioniSdl* funzioni_sdl(std::string& errore);

}  // namespace cartavolo
