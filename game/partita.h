// SPDX-License-Identifier: GPL-3.0-or-later
// Program start and the match loop. The loop runs for the life of the
// program; each pass is one hand. The stages that talk to the user beyond the
// table (the partner panel, the draws, the score sheet, the files) come in
// through Stadi, so that the window and the tests can supply their own.
#pragma once

#include <string>

namespace cartavolo {

struct Contesto;
class Finestra;
class Salvataggio;

// What start-up found to go on with: nothing, a hand in play, or the match
// between two hands.
enum class Ripresa { nessuna, mano, tra_mani };

class Stadi {
 public:
  virtual ~Stadi() = default;
  // Keeps the match on disk as it goes; none: nothing is kept or resumed.
  Salvataggio* salvataggio = nullptr;
  // Set_Read: the settings.
  virtual void leggi_impostazioni(Contesto& ctx) = 0;
  // A match cut short (salvataggio's), offered before the panel and put
  // back on Sì. Without salvataggio there is none.
  virtual Ripresa riprendi_partita(Contesto& ctx);
  // The name and partner panel: returns once partner_confermato is true.
  virtual void pannello_partner(Contesto& ctx) = 0;
  // Scelta_Casuale: seats the holders of the 7 and the king of coins together.
  virtual void scelta_casuale(Contesto& ctx) = 0;
  // mazzo: draws the dealing pair; sets cartaio and turno.
  virtual void sorteggio_cartaio(Contesto& ctx) = 0;
  // Gioco, with the seats' inputs.
  virtual void gioca_mano(Contesto& ctx) = 0;
  // Gioco_Ripreso: the rest of the hand put back by riprendi_partita.
  virtual void riprendi_mano(Contesto& ctx);
  // The score window: scores the hand, returns after "Continua" (fine_partita
  // false) or "Nuova Partita" (true).
  virtual void punteggio(Contesto& ctx) = 0;
  // Appends the finished match to the statistics.
  virtual void registra_partita(Contesto& ctx) = 0;
  // Unloads the score window after "Nuova Partita": the next match's first
  // hand loads a fresh one.
  virtual void scarica_punteggio(Contesto& ctx) = 0;
};

// Whether the window is smaller than the table is laid out for: start-up
// then asks whether to go on.
bool schermo_piccolo(const Finestra& f);

// The start-up of the table window; ends by running Main. Throws Uscita when
// the user declines to go on with too small a screen, or quits later.
void avvio(Contesto& ctx, Stadi& stadi);

// The match loop; never returns (the program ends through Uscita).
[[noreturn]] void Main(Contesto& ctx, Stadi& stadi);

// The set-up of every hand, with the name and partner stage at a match start.
void Gioco_Imposta(Contesto& ctx, Stadi& stadi);

// Settings to use until the settings file supplies its own.
void impostazioni_predefinite(Contesto& ctx);

}  // namespace cartavolo
