// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/pannello_partner.h"

#include "platform/contesto.h"
#include "model/testi.h"
#include "model/colori.h"
#include "model/nome_giocatore.h"

namespace cartavolo {

void Option1_Click(Contesto& ctx, int i) {
  // The choice is only stored; nothing takes effect until OK confirms it.
  ctx.s.partner = i;
}

std::string OKPartner_Click(Contesto& ctx) {
  // Partner 0 means none chosen: the state stays unconfirmed and only the tooltip text comes back.
  if (ctx.s.partner == 0) return testi::SCEGLI_PARTNER;
  ctx.s.partner_confermato = true;
  ctx.p.superficie.pulisci();
  return "";
}

void Text5_Invio(Contesto& ctx, const std::function<void()>& nome_accettato) {
  Finestra& f = ctx.p.finestra;
  const std::string nome = f.testo(Controllo::text5);
  // Wrong length or characters just beep with the box left as typed; a computer player's name is
  // replaced by the default one.
  switch (valuta_nome(nome)) {
    case EsitoNome::lunghezza:
    case EsitoNome::carattere:
      f.beep();
      return;
    case EsitoNome::computer:
      f.testo(Controllo::text5, testi::NOME_PREDEFINITO);
      f.beep();
      return;
    case EsitoNome::accettato:
      break;
  }
  // Slot 1 of nomi is the human's; the callback sees the new name before the hint hides.
  ctx.s.nomi[1] = nome;
  if (nome_accettato) nome_accettato();
  f.visibile(Controllo::pl_adv, false);
}

void Label_Click(Contesto& ctx, int i) {
  static const char* const profili[] = {testi::PROFILO_MATTEO, testi::PROFILO_MARIA,
                                        testi::PROFILO_CARLO};
  // Any other index is ignored, since profili is read at i - 1.
  if (i < 1 || i > 3) return;
  Finestra& f = ctx.p.finestra;
  f.visibile(Controllo::text4, false);
  f.visibile(Controllo::txt_english, false);
  f.colore(Controllo::txt_adv, colori::profilo);
  f.testo(Controllo::txt_adv, profili[i - 1]);
}

void Text5_GotFocus(Contesto& ctx) {
  ctx.p.finestra.visibile(Controllo::pl_adv, true);
}

// From the first time the pointer crosses the name box the hint gives both limits.
void Text5_MouseMove(Contesto& ctx) {
  Finestra& f = ctx.p.finestra;
  // The full hint text is set again at each move, so it replaces whatever the box showed before.
  f.testo(Controllo::pl_adv, testi::NOME_DA_A);
  f.visibile(Controllo::pl_adv, true);
}

void Partner_MouseMove(Contesto& ctx) {
  ctx.p.finestra.visibile(Controllo::pl_adv, false);
}

void Partner_Click(Contesto& ctx) {
  ctx.p.finestra.visibile(Controllo::txt_english, false);
}

void Adv_Click(Contesto& ctx) {
  ctx.p.finestra.visibile(Controllo::adv, false);
}

void PlAdv_Click(Contesto& ctx) {
  ctx.p.finestra.visibile(Controllo::pl_adv, false);
}

void Avviso_MouseMove(Contesto& ctx) {
  ctx.p.finestra.visibile(Controllo::adv, false);
  ctx.p.finestra.visibile(Controllo::pl_adv, false);
}

}  // namespace cartavolo
