// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_dinamico.h"

#include <dlfcn.h>

namespace cartavolo {

namespace {

template <typename Funzioni>
struct Caricate {
  Funzioni funzioni;
  std::string errore;
  bool pronte = false;
};

// The library by its run-time name, never closed: SDL's threads and the
// mixer's hooks live as long as the process.
void* apri_libreria(const char* nome, std::string& errore) {
  void* libreria = dlopen(nome, RTLD_NOW | RTLD_LOCAL);
  if (!libreria) errore = dlerror();
  return libreria;
}

#define CARTAVOLO_CARICA(nome)                                                 \
  c.funzioni.nome = reinterpret_cast<decltype(&::nome)>(dlsym(libreria, #nome)); \
  if (!c.funzioni.nome) {                                                      \
    c.errore = std::string("no function ") + #nome;                            \
    return c;                                                                  \
  }

Caricate<FunzioniSdl> carica_sdl() {
  Caricate<FunzioniSdl> c;
  void* libreria = apri_libreria("libSDL2-2.0.so.0", c.errore);
  if (!libreria) return c;
  CARTAVOLO_FUNZIONI_SDL(CARTAVOLO_CARICA)
  c.pronte = true;
  return c;
}

Caricate<FunzioniMixer> carica_mixer() {
  Caricate<FunzioniMixer> c;
  void* libreria = apri_libreria("libSDL2_mixer-2.0.so.0", c.errore);
  if (!libreria) return c;
  CARTAVOLO_FUNZIONI_MIXER(CARTAVOLO_CARICA)
  c.pronte = true;
  return c;
}

#undef CARTAVOLO_CARICA

}  // namespace

const FunzioniSdl* funzioni_sdl(std::string& errore) {
  static const Caricate<FunzioniSdl> caricate = carica_sdl();
  errore = caricate.errore;
  return caricate.pronte ? &caricate.funzioni : nullptr;
}

const FunzioniMixer* funzioni_mixer(std::string& errore) {
  static const Caricate<FunzioniMixer> caricate = carica_mixer();
  errore = caricate.errore;
  return caricate.pronte ? &caricate.funzioni : nullptr;
}

}  // namespace cartavolo
