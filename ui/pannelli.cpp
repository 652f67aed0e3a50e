// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pannelli.h"

#include <string>

#include "model/testi.h"
#include "platform/contesto.h"

namespace cartavolo {

namespace {

// The window the design places are given for, in twips, and the twips of a
// table unit at 96 dots per inch.
constexpr double LARGHEZZA_PROGETTO = 15432;
constexpr double ALTEZZA_PROGETTO = 12360;
constexpr double TWIPS_PER_UNITA = 15;

struct Posto {
  Controllo controllo;
  Rettangolo twips;
};

const Posto PANNELLI[] = {
    {Controllo::txt_help, {840, 960, 2952, 2412}},
    {Controllo::txt_english, {480, 720, 5400, 3360}},
    {Controllo::text4, {0, 0, 3735, 1935}},
};

void mostra_o_nascondi(Finestra& f, Controllo c) {
  f.visibile(c, !f.visibile(c));
}

// A menu-bar command: the other two panels close, and panel `c` opens (raised
// over everything when `in_cima`) or, when it was open, closes.
void comando(Finestra& f, Controllo c, bool in_cima) {
  for (const Posto& p : PANNELLI)
    if (p.controllo != c) f.visibile(p.controllo, false);
  mostra_o_nascondi(f, c);
  if (in_cima && f.visibile(c)) f.in_primo_piano(c);
}

}  // namespace

void testi_pannelli(Contesto& ctx) {
  Finestra& f = ctx.p.finestra;
  const std::string avversari =
      ctx.s.avversari == Avversari::campioni ? testi::NOME_CAMPIONI : testi::NOME_NORMALI;
  f.testo(Controllo::txt_help, std::string(testi::AIUTO) + testi::AIUTO_AVVERSARI + avversari +
                                   testi::AIUTO_AVVERSARI_FINE + testi::AIUTO_TASTI);
  f.testo(Controllo::text4, std::string(testi::INFO) + testi::INFO_AVVERSARI + avversari);
}

void prepara_pannelli(Contesto& ctx) {
  Finestra& f = ctx.p.finestra;
  const double per_x = f.larghezza_twips() / LARGHEZZA_PROGETTO / TWIPS_PER_UNITA;
  const double per_y = f.altezza_twips() / ALTEZZA_PROGETTO / TWIPS_PER_UNITA;
  f.testo(Controllo::txt_english, testi::REGOLE);
  testi_pannelli(ctx);
  for (const Posto& p : PANNELLI) {
    f.sposta(p.controllo, p.twips.left * per_x, p.twips.top * per_y);
    f.dimensiona(p.controllo, p.twips.width * per_x, p.twips.height * per_y);
    f.visibile(p.controllo, false);
  }
}

// Help is shown where it lies in the stacking: a control over it stays above.
void help_Click(Contesto& ctx) {
  comando(ctx.p.finestra, Controllo::txt_help, false);
}

void istruzioni_Click(Contesto& ctx) {
  comando(ctx.p.finestra, Controllo::txt_english, true);
}

void menu_about_Click(Contesto& ctx) {
  comando(ctx.p.finestra, Controllo::text4, true);
}

void TxtHelp_Click(Contesto& ctx) {
  Finestra& f = ctx.p.finestra;
  f.visibile(Controllo::txt_help, false);
  f.visibile(Controllo::txt_english, false);
}

void TxtEnglish_Click(Contesto& ctx) {
  Finestra& f = ctx.p.finestra;
  mostra_o_nascondi(f, Controllo::txt_english);
  f.in_primo_piano(Controllo::txt_english);
}

void Text4_Click(Contesto& ctx) {
  ctx.p.finestra.visibile(Controllo::text4, false);
}

}  // namespace cartavolo
