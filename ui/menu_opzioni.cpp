// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_opzioni.h"

#include "platform/contesto.h"
#include "model/testi.h"
#include "storage/impostazioni.h"
#include "storage/preferenze.h"
#include "storage/statistiche.h"
#include "ui/pannelli.h"

namespace cartavolo {

// Other indices are ignored. The 40 cards dealt among four players give 10 each when there are no
// table cards, and 9 each when 4 go to the table.
void menu_tipogioco_Click(Contesto& ctx, int index) {
  if (index != 0 && index != 2) return;
  Stato& s = ctx.s;
  Finestra& f = ctx.p.finestra;
  s.tipo_gioco = index;
  s.carte_in_mano = index == 2 ? 10 : 9;
  f.spunta(VoceMenu::tipogioco0, index == 0);
  f.spunta(VoceMenu::tipogioco2, index == 2);
  Set_Write(ctx);
}

// Other indices are ignored; Set_Write stores the new choice.
void menu_score_Click(Contesto& ctx, int index) {
  if (index != 1 && index != 2) return;
  Stato& s = ctx.s;
  Finestra& f = ctx.p.finestra;
  f.spunta(VoceMenu::score1, index == 1);
  f.spunta(VoceMenu::score2, index == 2);
  s.tipo_partita = index;
  s.punti_vittoria = index == 2 ? 21 : 11;
  Set_Write(ctx);
}

void velocita_gioco_Click(Contesto& ctx, int index) {
  if (index < 1 || index > 3) return;
  Finestra& f = ctx.p.finestra;
  const VoceMenu voci[] = {VoceMenu::velocita1, VoceMenu::velocita2, VoceMenu::velocita3};
  // voci[index - 1] is the only item marked; for example, index 2 ("media") sets velocita to 20.
  for (int i = 1; i <= 3; ++i) f.spunta(voci[i - 1], i == index);
  ctx.s.velocita = 10 * index;
  Set_Write(ctx);
}

void cancella_statistiche_Click(Contesto& ctx) {
  const Risposta r =
      ctx.p.finestra.domanda_si_no_annulla(testi::DOMANDA_CANCELLA, testi::TITOLO_CANCELLA);
  // No and Cancel both leave the statistics as they are.
  if (r == Risposta::si) cancella_statistiche(ctx);
}

void menu_avversari_Click(Contesto& ctx, Avversari scelta) {
  ctx.s.avversari = scelta;
  segna_avversari(ctx);
  // Saved with the preferences, not through Set_Write like the other options.
  salva_preferenze(ctx);
}

void segna_avversari(Contesto& ctx) {
  Finestra& f = ctx.p.finestra;
  const bool campioni = ctx.s.avversari == Avversari::campioni;
  f.spunta(VoceMenu::avversari_normali, !campioni);
  f.spunta(VoceMenu::avversari_campioni, campioni);
  // Also rewrites the panel texts so that they name the opponents in force.
  testi_pannelli(ctx);
}

void abilita_avversari(Contesto& ctx, bool tra_partite) {
  Finestra& f = ctx.p.finestra;
  const bool campioni = ctx.s.avversari == Avversari::campioni;
  // For example, with Campioni in force during a match, Normali is disabled and Campioni stays
  // enabled, so the choice cannot change until the match ends.
  f.abilita(VoceMenu::avversari_normali, tra_partite || !campioni);
  f.abilita(VoceMenu::avversari_campioni, tra_partite || campioni);
}

}  // namespace cartavolo
