// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/pannello_partner.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/contesto.h"
#include "model/testi.h"
#include "platform/headless/headless.h"
#include "model/colori.h"
#include "model/nome_giocatore.h"

namespace cartavolo {
namespace {

struct CasoNome {
  const char* testo;
  EsitoNome esito;
};

// Length counts characters, not bytes: four to six. A computer player's name anywhere in the text
// is refused, with case mattering. Commas, quotes, £, control characters, a leading blank and
// characters outside Windows-1252 are refused; an inner blank and the euro are accepted.
TEST(NomeGiocatore, LengthComputerNamesAndCharacters) {
  const CasoNome casi[] = {
      {"Anna", EsitoNome::accettato},     {"Ann", EsitoNome::lunghezza},
      {"Annabel", EsitoNome::lunghezza},  {"", EsitoNome::lunghezza},
      {"Nicolò", EsitoNome::accettato},  // six characters, seven bytes
      {"Marian", EsitoNome::computer},    {"XMaria", EsitoNome::computer},
      {"Matteo", EsitoNome::computer},    {"ACarlo", EsitoNome::computer},
      {"maria", EsitoNome::accettato},    {"Ann Lu", EsitoNome::accettato},
      {" Anna", EsitoNome::carattere},    {"An,na", EsitoNome::carattere},
      {"An\"na", EsitoNome::carattere},   {"Anna£", EsitoNome::carattere},
      {"An\nna", EsitoNome::carattere},   {"An\tna", EsitoNome::carattere},
      {"Anna€", EsitoNome::accettato},     // Windows-1252 has the euro at 0x80
      {"Annaж", EsitoNome::carattere},     // Cyrillic: not in Windows-1252
      {"Anna\xff", EsitoNome::carattere},  // not UTF-8
  };
  for (const CasoNome& c : casi) EXPECT_EQ(valuta_nome(c.testo), c.esito) << c.testo;
}

// The second argument marks the first position: a blank is refused only there. U+0080 and 0x7F are
// refused, while the euro and ÿ pass.
TEST(NomeGiocatore, ABlankIsRefusedOnlyAtTheStart) {
  EXPECT_FALSE(carattere_ammesso(' ', true));
  EXPECT_TRUE(carattere_ammesso(' ', false));
  EXPECT_FALSE(carattere_ammesso(U'\u0080', false));  // a C1 control, not the euro
  EXPECT_TRUE(carattere_ammesso(U'\u20AC', true));
  EXPECT_TRUE(carattere_ammesso(U'ÿ', true));
  EXPECT_FALSE(carattere_ammesso(0x7F, false));
}

struct Pannello {
  Pannello() : ctx(ph.piattaforma()) {}
  PiattaformaHeadless ph;
  Contesto ctx;
  // Refers into `ph`, which is declared first, so the reference is valid for the object's
  // lifetime.
  FinestraHeadless& f = ph.finestra;
};

// An accepted name is saved, the callback runs once and the hint hides. A refusal beeps and keeps
// the old name. A too-short or bad-character text stays in the box, while a computer name is
// replaced by the old name.
TEST(Text5Invio, TheNameRulesOnEnter) {
  struct Caso {
    const char* testo;
    const char* nome;     // nomi(1) afterwards
    const char* casella;  // the box afterwards
    int beep;
    int accettati;
  };
  const Caso casi[] = {
      {"Anna", "Anna", "Anna", 0, 1},       {"Ann", "Player", "Ann", 1, 0},
      {"Marian", "Player", "Player", 1, 0}, {"XMaria", "Player", "Player", 1, 0},
      {"maria", "maria", "maria", 0, 1},    {"Anna,", "Player", "Anna,", 1, 0},
  };
  for (const Caso& c : casi) {
    Pannello p;
    // The old name the box falls back to when a computer name is refused.
    p.ctx.s.nomi[1] = "Player";
    p.f.testo(Controllo::text5, c.testo);
    // The hint is shown first so a test can see it hide on acceptance and stay on refusal.
    p.f.visibile(Controllo::pl_adv, true);
    int accettati = 0;
    Text5_Invio(p.ctx, [&] { ++accettati; });
    EXPECT_EQ(p.ctx.s.nomi[1], c.nome) << c.testo;
    EXPECT_EQ(p.f.testo(Controllo::text5), c.casella) << c.testo;
    EXPECT_EQ(p.f.beep_suonati, c.beep) << c.testo;
    EXPECT_EQ(accettati, c.accettati) << c.testo;
    EXPECT_EQ(p.f.visibile(Controllo::pl_adv), c.accettati == 0) << c.testo;
  }
}

// Returns the prompt text until an option is chosen, then an empty string, with the partner stored
// and confirmed.
TEST(OKPartner, RefusedUntilAPartnerIsChosen) {
  Pannello p;
  EXPECT_EQ(OKPartner_Click(p.ctx), testi::SCEGLI_PARTNER);
  EXPECT_FALSE(p.ctx.s.partner_confermato);
  Option1_Click(p.ctx, 4);
  EXPECT_EQ(OKPartner_Click(p.ctx), "");
  EXPECT_EQ(p.ctx.s.partner, 4);
  EXPECT_TRUE(p.ctx.s.partner_confermato);
}

// The profile for the clicked index fills `txt_adv` in the profile colour and hides the info and
// rules texts; clicking another index replaces the text.
TEST(LabelClick, ShowsTheProfileOnWhiteAndHidesTheTexts) {
  Pannello p;
  p.f.visibile(Controllo::text4, true);
  p.f.visibile(Controllo::txt_english, true);
  Label_Click(p.ctx, 3);
  EXPECT_EQ(p.f.testo(Controllo::txt_adv), testi::PROFILO_CARLO);
  EXPECT_EQ(p.f.colore(Controllo::txt_adv), colori::profilo);
  EXPECT_FALSE(p.f.visibile(Controllo::text4));
  EXPECT_FALSE(p.f.visibile(Controllo::txt_english));
  Label_Click(p.ctx, 2);
  EXPECT_EQ(p.f.testo(Controllo::txt_adv), testi::PROFILO_MARIA);
  // The profiles are of the lengths the panel's text box is laid out for.
  EXPECT_EQ(caratteri(testi::PROFILO_MATTEO), 212u);
  EXPECT_EQ(caratteri(testi::PROFILO_MARIA), 215u);
}

// The first focus shows NOME_MAX; moving over the box and the panel hides the hint, and every
// later focus shows NOME_DA_A instead.
TEST(NameHint, SwitchesForGoodAtTheFirstHover) {
  Pannello p;
  p.f.testo(Controllo::pl_adv, testi::NOME_MAX);
  Text5_GotFocus(p.ctx);
  EXPECT_TRUE(p.f.visibile(Controllo::pl_adv));
  EXPECT_EQ(p.f.testo(Controllo::pl_adv), testi::NOME_MAX);
  Text5_MouseMove(p.ctx);
  Partner_MouseMove(p.ctx);
  EXPECT_FALSE(p.f.visibile(Controllo::pl_adv));
  Text5_GotFocus(p.ctx);
  EXPECT_TRUE(p.f.visibile(Controllo::pl_adv));
  EXPECT_EQ(p.f.testo(Controllo::pl_adv), testi::NOME_DA_A);
}

}  // namespace
}  // namespace cartavolo
