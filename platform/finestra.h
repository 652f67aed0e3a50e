// SPDX-License-Identifier: GPL-3.0-or-later
// The table window as the game procedures see it: its outer size, a few
// controls placed by the game, its menu marks and its message boxes.
#pragma once

#include <string>

#include "platform/superficie.h"

namespace cartavolo {

enum class Controllo {
  avviso,       // panel picture, centred on the table
  lbl_right,    // footer credit line
  testo,        // small title in the top right corner
  ok_continua,  // button announcing the pairs
  partner,      // name and partner panel
  frame_adv,
  txt_adv,
  cmd_stat1,
  cmd_stat2,
  cmd_stat3,
  adv,
  pl_adv,
  txt_english,  // rules text
  txt_help,     // help text
  text4,        // about box
  text5,        // the panel's name box
  led,          // capture indicator beside the pile (keep last)
};
constexpr int NUM_CONTROLLI = static_cast<int>(Controllo::led) + 1;

enum class VoceMenu {
  tipogioco0,
  tipogioco2,
  score1,
  score2,
  velocita1,
  velocita2,
  velocita3,
  nomusic,     // "Nessuna"
  all,         // "MODO SEQUENZIALE"
  istruzioni,  // "&Regole", a command on the menu bar itself
  help,        // "&Help"
  menu_about,  // "&Info"
  cancella_statistiche,
  game_rate,     // the speed submenu as a whole
  cronologia,    // the hand's log, shown or not
  suggerimento,  // the hint
  // "Avversari": the design's characters, or the search in the opponents' place.
  avversari_normali,
  avversari_campioni,  // (keep last)
};
constexpr int NUM_VOCI_MENU = static_cast<int>(VoceMenu::avversari_campioni) + 1;

// The help, rules and about texts laid over the table.
inline constexpr Controllo PANNELLI_DI_TESTO[] = {Controllo::txt_help, Controllo::txt_english,
                                                  Controllo::text4};

enum class Risposta { si, no, annulla };

class Finestra {
 public:
  virtual ~Finestra() = default;

  // Outer size of the maximised window in twips (1/1440 inch).
  virtual double larghezza_twips() const = 0;
  virtual double altezza_twips() const = 0;
  virtual bool minimizzata() const = 0;
  virtual void mostra() = 0;

  virtual Rettangolo geometria(Controllo c) const = 0;
  virtual void sposta(Controllo c, double left, double top) = 0;
  virtual void dimensiona(Controllo c, double width, double height) = 0;
  virtual void visibile(Controllo c, bool si) = 0;
  virtual bool visibile(Controllo c) const = 0;
  virtual void testo(Controllo c, const std::string& t) = 0;
  virtual std::string testo(Controllo c) const = 0;
  // The background colour of a box, frame or button.
  virtual void colore(Controllo c, Colore sfondo) = 0;
  // The two bars of the statistics frame, Line1 (red) and Line2 (green): their
  // tops in twips of the frame's 2640, bottoms fixed at 2650.
  virtual void barre_statistiche(int top_rossa, int top_verde, bool visibili) = 0;
  // Brings the control in front of every other control.
  virtual void in_primo_piano(Controllo c) = 0;

  virtual void spunta(VoceMenu v, bool si) = 0;
  virtual void abilita(VoceMenu v, bool si) = 0;

  // A message box with Yes and No; true for Yes.
  virtual bool domanda_si_no(const std::string& testo) = 0;
  // A message box with Yes, No and Cancel (Escape answers Cancel).
  virtual Risposta domanda_si_no_annulla(const std::string& testo, const std::string& titolo) = 0;
  // A message box with OK only, for what the user must be told.
  virtual void messaggio(const std::string& testo) = 0;
  virtual void beep() = 0;
};

// Hides the help, rules and about panels: a press on the table, the draws.
inline void nascondi_pannelli(Finestra& f) {
  for (Controllo c : PANNELLI_DI_TESTO) f.visibile(c, false);
}

}  // namespace cartavolo
