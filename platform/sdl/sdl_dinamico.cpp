// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_dinamico.h"

#include <dlfcn.h>

namespace cartavolo {

namespace {

// The result of one load attempt, kept for the whole process: the pointers, the first reason for
// failure, and whether every function resolved.
template <typename Funzioni>
struct Caricate {
  Funzioni funzioni;
  std::string errore;
  bool pronte = false;
};

template <typename F>
bool risolvi(void* libreria, const char* nome, F& funzione, std::string& errore) {
  // The dlsym result is cast to the pointer's exact type. errore names the missing function.
  funzione = reinterpret_cast<F>(dlsym(libreria, nome));
  if (!funzione) errore = std::string("no function ") + nome;
  return funzione != nullptr;
}

// Each X(nome) becomes "&& risolvi(...)", so the chain after true stops at the first missing
// function and leaves errore naming it; the pointers after it stay null.
#define CARTAVOLO_RISOLVI(nome) &&risolvi(libreria, #nome, f.nome, errore)
bool risolvi_tutte(void* libreria, FunzioniSdl& f, std::string& errore) {
  return true CARTAVOLO_FUNZIONI_SDL(CARTAVOLO_RISOLVI);
}
bool risolvi_tutte(void* libreria, FunzioniMixer& f, std::string& errore) {
  return true CARTAVOLO_FUNZIONI_MIXER(CARTAVOLO_RISOLVI);
}
#undef CARTAVOLO_RISOLVI

// The library by its run-time name, never closed: SDL's threads and the
// mixer's hooks live as long as the process.
template <typename Funzioni>
Caricate<Funzioni> carica(const char* nome) {
  Caricate<Funzioni> c;
  // RTLD_NOW resolves everything at load, so a missing dependency fails here rather than at some
  // later call.
  void* libreria = dlopen(nome, RTLD_NOW | RTLD_LOCAL);
  if (!libreria)
    c.errore = dlerror();
  else
    c.pronte = risolvi_tutte(libreria, c.funzioni, c.errore);
  return c;
}

template <typename Funzioni>
const Funzioni* una_volta(const char* nome, std::string& errore) {
  // A function-local static, built once per Funzioni type and thread-safe under C++11. Later calls
  // return the same outcome, including a failure, without trying again. errore is overwritten on
  // every call and stays empty after a success.
  static const Caricate<Funzioni> caricate = carica<Funzioni>(nome);
  errore = caricate.errore;
  return caricate.pronte ? &caricate.funzioni : nullptr;
}

}  // namespace

const FunzioniSdl* funzioni_sdl(std::string& errore) {
  return una_volta<FunzioniSdl>("libSDL2-2.0.so.0", errore);
}

const FunzioniMixer* funzioni_mixer(std::string& errore) {
  return una_volta<FunzioniMixer>("libSDL2_mixer-2.0.so.0", errore);
}

}  // namespace cartavolo
