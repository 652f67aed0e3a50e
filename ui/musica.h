// SPDX-License-Identifier: GPL-3.0-or-later
// Music: the songs of the music folder in the "&Musica" menu, one song
// repeated or all of them in turn, and the menu's commands. The player and the
// menu are reached through small interfaces; the window supplies the real ones.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/suoni.h"

namespace cartavolo {

struct Contesto;

// The song items of "&Musica" and the two items above them.
class MenuMusica {
 public:
  virtual ~MenuMusica() = default;
  // Items 1..N, with their captions shown as written.
  virtual void canzoni(const std::vector<std::string>& didascalie) = 0;
  virtual void spunta_canzone(int indice, bool si) = 0;
  virtual void spunta_nessuna(bool si) = 0;
  virtual void spunta_sequenziale(bool si) = 0;
  virtual bool sequenziale_spuntata() const = 0;
  virtual void abilita_sequenziale(bool si) = 0;
};

struct Brano {
  std::string didascalia;  // the name without ".mid"
  std::string file;        // the name in the folder
};

inline constexpr int MAX_BRANI = 17;
// The musica value that stands for "MODO SEQUENZIALE" in the settings.
inline constexpr int MUSICA_SEQUENZIALE = 101;

// The songs of a folder: regular files whose names end in ".mid" (as written,
// capitals do not match) with something before it and a size a MIDI file can
// have, in name order ignoring case (equal names by their exact bytes), the
// first MAX_BRANI of them. A missing or unreadable folder has none.
std::vector<Brano> elenca_brani(const std::string& cartella);

class Musica {
 public:
  // Takes over the player's completion reports.
  Musica(Contesto& ctx, LettoreMusica& lettore, MenuMusica& menu);
  ~Musica();
  Musica(const Musica&) = delete;
  Musica& operator=(const Musica&) = delete;

  // Start-up, before the settings are read: the song items from the folder.
  void riempi_menu(const std::string& cartella_musica);
  // Start-up, after the settings are read: the music chosen by `musica`.
  void avvia();

  void nomusic_Click();
  void all_Click();
  void canzoni_Click(int indice);
  // The player's completion report; 1 means the song played to its end.
  void MMC1_Done(int risultato);

  int numero_brani() const { return static_cast<int>(brani_.size()); }

  // Writes the settings file; called where the menu's commands change `musica`.
  std::function<void()> scrivi_impostazioni;

 private:
  bool suona_brano(int indice);
  void togli_spunte_canzoni();
  void scrivi();

  Contesto& ctx_;
  LettoreMusica& lettore_;
  MenuMusica& menu_;
  std::string cartella_;
  std::vector<Brano> brani_;
};

}  // namespace cartavolo
