// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_dinamico.h"

#include <dlfcn.h>

namespace cartavolo {

namespace {

// The run-time names of the libraries the development package links.
constexpr const char* LIBRERIA_SDL = "libSDL2-2.0.so.0";
constexpr const char* LIBRERIA_MIXER = "libSDL2_mixer-2.0.so.0";

struct Caricate {
  FunzioniSdl funzioni;
  std::string errore;
  bool pronte = false;
};

Caricate carica() {
  Caricate c;
  // Never closed: the mixer's threads and hooks live as long as the process.
  void* sdl = dlopen(LIBRERIA_SDL, RTLD_NOW | RTLD_LOCAL);
  void* mixer = sdl ? dlopen(LIBRERIA_MIXER, RTLD_NOW | RTLD_LOCAL) : nullptr;
  if (!mixer) {
    c.errore = dlerror();
    return c;
  }
#define CARTAVOLO_CARICA(nome)                                                       \
  c.funzioni.nome = reinterpret_cast<decltype(&::nome)>(dlsym(sdl, #nome));          \
  if (!c.funzioni.nome)                                                              \
    c.funzioni.nome = reinterpret_cast<decltype(&::nome)>(dlsym(mixer, #nome));      \
  if (!c.funzioni.nome) {                                                            \
    c.errore = std::string("no function ") + #nome;                                  \
    return c;                                                                        \
  }
  CARTAVOLO_FUNZIONI_SDL(CARTAVOLO_CARICA)
#undef CARTAVOLO_CARICA
  c.pronte = true;
  return c;
}

}  // namespace

const FunzioniSdl* funzioni_sdl(std::string& errore) {
  static const Caricate caricate = carica();
  errore = caricate.errore;
  return caricate.pronte ? &caricate.funzioni : nullptr;
}

}  // namespace cartavolo
