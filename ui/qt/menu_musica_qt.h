// SPDX-License-Identifier: GPL-3.0-or-later
// "&Regole", "&Musica", "&Help" and "&Info" on the table window: the song
// items, the commands, and the clicks on the help, rules and about panels.
#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "ui/musica.h"

class QAction;
class QMenu;

namespace cartavolo {

class FinestraTavolo;

// The song items of the "&Musica" menu, below "Nessuna" and "MODO SEQUENZIALE".
class MenuMusicaQt : public MenuMusica {
 public:
  explicit MenuMusicaQt(FinestraTavolo& finestra);
  void canzoni(const std::vector<std::string>& didascalie) override;
  void spunta_canzone(int indice, bool si) override;
  void spunta_nessuna(bool si) override;
  void spunta_sequenziale(bool si) override;
  bool sequenziale_spuntata() const override;
  void abilita_sequenziale(bool si) override;

  // The song items, 1..N at 0..N-1.
  const std::vector<QAction*>& azioni_canzoni() const { return canzoni_; }

 private:
  QMenu* menu_;
  QAction* nessuna_;
  QAction* sequenziale_;
  std::vector<QAction*> canzoni_;
};

// Wires the four menu-bar entries and the panels on the window, fills the song
// items from the music folder beside the program and sets the start-up hook
// that starts the music. Lives as long as the window and the context.
class ComandiMusicaPannelli {
 public:
  ComandiMusicaPannelli(FinestraTavolo& finestra, Contesto& ctx, LettoreMusica& lettore);
  ~ComandiMusicaPannelli();
  Musica& musica() { return musica_; }
  MenuMusicaQt& menu() { return menu_; }

 private:
  MenuMusicaQt menu_;
  Musica musica_;
  std::unique_ptr<QObject> clic_pannelli_;
};

}  // namespace cartavolo
