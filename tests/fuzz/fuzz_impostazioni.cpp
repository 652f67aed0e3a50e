// SPDX-License-Identifier: GPL-3.0-or-later
// The settings reader on any bytes: it ends, every value it gives is a valid
// choice, and what it gives is written and read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "storage/impostazioni.h"
#include "model/nome_giocatore.h"
#include "verifica.h"

using namespace cartavolo;

namespace {

Impostazioni leggi(const std::string& byte) {
  std::istringstream in(byte);
  return leggi_impostazioni(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  const Impostazioni v = leggi(std::string(reinterpret_cast<const char*>(dati), n));
  VERIFICA(v.velocita == 10 || v.velocita == 20 || v.velocita == 30);
  VERIFICA((v.musica >= 0 && v.musica <= 17) || v.musica == 101);
  VERIFICA(nome_accettabile(v.nome));
  VERIFICA(v.tipo_partita == 1 || v.tipo_partita == 2);
  VERIFICA(v.tipo_gioco == 0 || v.tipo_gioco == 2);
  VERIFICA(v.scala_percento >= 25 && v.scala_percento <= 200);

  const std::optional<std::string> scritto = scrivi_impostazioni(v);
  VERIFICA(scritto.has_value());
  const Impostazioni riletto = leggi(*scritto);
  VERIFICA(riletto.velocita == v.velocita && riletto.musica == v.musica && riletto.nome == v.nome &&
           riletto.tipo_partita == v.tipo_partita && riletto.tipo_gioco == v.tipo_gioco);
  // A single printed to 7 digits may come back an ulp away, but no further.
  VERIFICA(scrivi_impostazioni(riletto) == scritto);
  return 0;
}
