// SPDX-License-Identifier: GPL-3.0-or-later
// Playing from the keyboard. A focus moves over the human's unplayed cards
// (and, while a capture is owed, over the table's cards); a key that acts
// becomes a press at the focused card's visible point, handed to
// Form_MouseDown, so that keys and the mouse meet the same guards and the
// same capture check. The focus shows as a frame on the table, painted unlike
// the capture mark so that both can be seen on one card.
#pragma once

#include <functional>

#include "table/layout.h"

namespace cartavolo {

struct Contesto;
struct Stato;

enum class Tasto {
  sinistra,
  destra,
  cifra,  // 1..9, and 0 for the tenth card
  invio,
  spazio,
  tab,
  tab_indietro,
};

class FuocoTastiera {
 public:
  // Handles one key. False when the key is not the table's to take: Tab
  // while no capture is owed, which then moves the window's focus as usual.
  bool tasto(Contesto& ctx, Tasto t, int cifra = 0);

  // The focused hand slot, moved off played slots onto the nearest unplayed
  // one to its right (else to its left) as the hand shrinks; 0 for an empty hand.
  int slot(const Stato& s) const;
  // The focused table card's id, 0 when none has the focus or it has left the table.
  int carta_tavolo(const Stato& s) const;
  // The card the keys act on in the present phase: a table card while a
  // capture is owed, a hand card otherwise; 0 for none.
  int carta_a_fuoco(const Stato& s) const;
  bool sul_tavolo(const Stato& s) const;

  // Where a key presses: the middle of what shows of hand slot `slot`, or of
  // table card `id` (a grown table's rows overlap), and the deck's centre.
  static layout::Punto punto_mano(const Stato& s, int slot);
  static layout::Punto punto_tavolo(const Stato& s, int id);

  // Repaints what lies under the frame, if one is painted. The keyboard's
  // listener calls it at the end of every play: a frame left on a table card
  // that the capture did not take goes with the move.
  void cancella_cornice(Contesto& ctx);
  // A new hand: the focus starts again at its first card.
  void ricomincia();
  // Once the keys have played, the frame shows by itself whenever they can act:
  // on the hand at the human's turn, on the table's first card when a capture
  // is owed. The mouse alone never brings it up.
  void mostra(Contesto& ctx);

  // The focus moved to another card (for the accessibility layer).
  std::function<void()> al_cambio;
  // The frame has been painted, over a hand strip painted again: whatever else
  // frames the hand's cards (the hint) paints itself again here.
  std::function<void()> dopo_cornice;

 private:
  void muovi_mano(Contesto& ctx, Tasto t, int cifra);
  void muovi_tavolo(Contesto& ctx, bool avanti);
  void premi(Contesto& ctx);
  void dipingi_cornice(Contesto& ctx);

  enum class Cornice { nessuna, mano, tavolo };
  int slot_ = 1;
  int carta_ = 0;
  Cornice cornice_ = Cornice::nessuna;
  int cornice_id_ = 0;  // the slot or the table card framed
  bool usata_ = false;
};

}  // namespace cartavolo
