// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file Config.lvt: six lines (speed, music, name, match length,
// variant, card scale in per cent), Windows-1252, CR LF, numbers in the print
// convention. Read once at start-up, rewritten whole at every change.
#pragma once

#include <istream>
#include <optional>
#include <string>

#include "model/testi.h"

namespace cartavolo {

struct Contesto;

inline constexpr char FILE_IMPOSTAZIONI[] = "Config.lvt";

// The six values as the file holds them. The defaults are what a missing or
// unusable line gives.
struct Impostazioni {
  double velocita = 20;  // 10, 20, 30
  int musica = 0;        // 0, a song 1..17, 101 for the sequence
  std::string nome = testi::NOME_PREDEFINITO;
  int tipo_partita = 1;         // 1: to 11 points, 2: to 21
  int tipo_gioco = 0;           // 0: classic, 2: no table cards
  double scala_percento = 100;  // 25..200

  bool operator==(const Impostazioni&) const = default;
};

// Reads the six lines one at a time, so that a bad line leaves the others as
// they are; every value that is missing or not a valid choice keeps its
// default, a name the name box would refuse becomes "Player".
Impostazioni leggi_impostazioni(std::istream& in);

// The file's bytes; nothing when the name cannot be written in Windows-1252.
std::optional<std::string> scrivi_impostazioni(const Impostazioni& v);

// Set_Read: fills velocita, musica (and the music command it came from), the
// human's name, tipo_partita, tipo_gioco and scala_carte from the file, and
// puts the name into the name box.
void Set_Read(Contesto& ctx);

// Set_Write: the six values in memory, the music line being the user's last
// music command. False when the file could not be written (the user is told).
bool Set_Write(Contesto& ctx);

// A music command (a song, "MODO SEQUENZIALE", "Nessuna") has just set
// musica: that value becomes the music line of the file, whatever musica
// holds later while the music plays, and the file is written.
bool salva_scelta_musica(Contesto& ctx);

// Puts the six values into the state (the card scale as a factor).
void impostazioni_in_stato(Contesto& ctx, const Impostazioni& v);

}  // namespace cartavolo
