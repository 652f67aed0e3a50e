// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/partita.h"

#include <cmath>

#include "game/mano.h"
#include "game/mazzo.h"
#include "game/misure.h"
#include "game/salvataggio.h"
#include "game/sorteggi.h"
#include "model/colori.h"
#include "model/testi.h"
#include "platform/contesto.h"
#include "storage/impostazioni.h"
#include "ui/menu_opzioni.h"

namespace cartavolo {

namespace {

// The smallest table the layout is drawn for: 1024 by about 723 pixels.
constexpr double LARGHEZZA_MINIMA_TWIPS = 15360;
constexpr double ALTEZZA_MINIMA_TWIPS = 10850;

void controlla_schermo(Contesto& ctx) {
  Finestra& f = ctx.p.finestra;
  if (schermo_piccolo(f) && !f.domanda_si_no(testi::DOMANDA_SCHERMO)) throw Uscita{};
}

}  // namespace

bool schermo_piccolo(const Finestra& f) {
  return f.larghezza_twips() < LARGHEZZA_MINIMA_TWIPS || f.altezza_twips() < ALTEZZA_MINIMA_TWIPS;
}

namespace {

void segna_menu(Contesto& ctx) {
  Stato& s = ctx.s;
  Finestra& f = ctx.p.finestra;
  f.spunta(s.tipo_gioco == 2 ? VoceMenu::tipogioco2 : VoceMenu::tipogioco0, true);
  s.carte_in_mano = s.tipo_gioco == 2 ? 10 : 9;
  f.spunta(s.tipo_partita == 2 ? VoceMenu::score2 : VoceMenu::score1, true);
  s.punti_vittoria = s.tipo_partita == 2 ? 21 : 11;
  const VoceMenu velocita[] = {VoceMenu::velocita1, VoceMenu::velocita2, VoceMenu::velocita3};
  const long indice = std::lround(s.velocita / 10);
  if (indice >= 1 && indice <= 3) f.spunta(velocita[indice - 1], true);
  segna_avversari(ctx);
}

void centra(Finestra& f, Controllo c, double x, double y) {
  const Rettangolo r = f.geometria(c);
  f.sposta(c, x - r.width / 2, y - r.height / 2);
}

// Steps of every hand's set-up that place the panel and its companions.
void disponi_controlli(Contesto& ctx) {
  const Stato& s = ctx.s;
  Finestra& f = ctx.p.finestra;
  f.testo(Controllo::lbl_right, testi::CREDITI);
  const Rettangolo lbl = f.geometria(Controllo::lbl_right);
  f.sposta(Controllo::lbl_right, s.centro_x - lbl.width / 2, 2 * s.centro_y - lbl.height - 10);
  centra(f, Controllo::avviso, s.centro_x, s.centro_y);
  f.testo(Controllo::txt_adv, "");
  f.colore(Controllo::txt_adv, colori::riquadro_adv);
  f.colore(Controllo::frame_adv, colori::riquadro_adv);

  const Rettangolo avviso = f.geometria(Controllo::avviso);
  f.sposta(Controllo::partner, avviso.left + 15, avviso.top + 50);
  const Rettangolo partner = f.geometria(Controllo::partner);
  f.sposta(Controllo::frame_adv, partner.left + partner.width + 5, partner.top);
  const Rettangolo frame = f.geometria(Controllo::frame_adv);
  f.sposta(Controllo::txt_adv, frame.left + frame.width + 5, partner.top);
  const Rettangolo stat = f.geometria(Controllo::cmd_stat1);
  const Controllo bottoni[] = {Controllo::cmd_stat1, Controllo::cmd_stat2, Controllo::cmd_stat3};
  for (int i = 0; i < 3; ++i)
    f.sposta(bottoni[i], frame.left + i * stat.width, partner.top - stat.height - 5);
  const double top_stat = partner.top - stat.height - 5;
  f.sposta(Controllo::adv, partner.left, top_stat);
  f.sposta(Controllo::pl_adv, partner.left, top_stat);

  const Rettangolo ok = f.geometria(Controllo::ok_continua);
  f.sposta(Controllo::ok_continua, s.centro_x - ok.width / 2, s.centro_y + 1.2 * s.altezza_carta);
}

const Controllo PANNELLO[] = {Controllo::avviso,   Controllo::partner,   Controllo::frame_adv,
                              Controllo::txt_adv,  Controllo::cmd_stat1, Controllo::cmd_stat2,
                              Controllo::cmd_stat3};

// A match starts from nothing, whatever the panel's statistics chart parsed
// into the totals while it was shown.
void azzera_punteggi(Stato& s) {
  s.punti_coppia1 = s.punti_coppia2 = 0;
  s.scope_coppia[0] = s.scope_coppia[2] = 0;
}

// What a match fixes once it starts, and keeps to its end: the length and
// the variant menus, the sizes, the panel put away.
void prepara_partita(Contesto& ctx) {
  Stato& s = ctx.s;
  Finestra& f = ctx.p.finestra;
  f.abilita(VoceMenu::score1, false);
  f.abilita(VoceMenu::score2, false);
  const VoceMenu lunghezza = s.tipo_partita == 2 ? VoceMenu::score2 : VoceMenu::score1;
  f.abilita(lunghezza, true);
  f.spunta(lunghezza, true);

  misure_partita(ctx);
  f.visibile(Controllo::txt_english, false);
  f.sposta(Controllo::txt_english, 0, 0);
  f.dimensiona(Controllo::txt_english, 8 * s.larghezza_carta, 3 * s.altezza_carta);
  for (Controllo c : PANNELLO) f.visibile(c, false);
  f.visibile(Controllo::lbl_right, false);
  ctx.p.superficie.pulisci();
  s.partner_confermato = false;
  f.testo(Controllo::text5, s.nomi[1]);
  f.abilita(VoceMenu::tipogioco0, false);
  f.abilita(VoceMenu::tipogioco2, false);
  abilita_avversari(ctx, false);
}

void inizio_partita(Contesto& ctx, Stadi& stadi) {
  Stato& s = ctx.s;
  Finestra& f = ctx.p.finestra;
  for (Controllo c : PANNELLO) f.visibile(c, true);
  // The opponents may change until the panel's OK, which starts the match.
  abilita_avversari(ctx, true);
  stadi.pannello_partner(ctx);
  azzera_punteggi(s);
  s.numero_mano = 0;
  prepara_partita(ctx);
  if (s.partner < 2) {
    // Empty labels ask the loop for a new draw, at every match played at random.
    s.nomi_coppia[1].clear();
    s.nomi_coppia[2].clear();
    return;
  }

  // A chosen partner sits at seat 3; the other two keep their default order.
  s.nomi[2] = testi::MATTEO;
  s.nomi[3] = testi::MARIA;
  s.nomi[4] = testi::CARLO;
  std::swap(s.nomi[3], s.nomi[s.partner]);
  s.nomi_coppia[1] = s.nomi[1] + "-" + s.nomi[3];
  s.nomi_coppia[2] = s.nomi[2] + "-" + s.nomi[4];
}

// The team that drew the 7 and the king of coins, on the button that leads to
// the dealing-pair draw. The team is announced only: partner keeps the panel's
// choice, so that the next match's OK means what the panel shows.
void annuncia_coppia(Contesto& ctx) {
  const Stato& s = ctx.s;
  Finestra& f = ctx.p.finestra;
  const int coppia = s.posto_sette == 1 ? 1 : 2;
  f.testo(Controllo::ok_continua,
          s.nomi_coppia[coppia] + testi::IN_COPPIA + "\n" + testi::VAI_AL_CARTARO);
  f.visibile(Controllo::ok_continua, true);
  ctx.p.ciclo.attendi([&f] { return !f.visibile(Controllo::ok_continua); });
}

}  // namespace

void impostazioni_predefinite(Contesto& ctx) {
  impostazioni_in_stato(ctx, Impostazioni{});
}

void avvio(Contesto& ctx, Stadi& stadi) {
  Stato& s = ctx.s;
  // The reference size for the resize handler, and the card ratios it gives.
  rapporti_finestra(ctx);
  controlla_schermo(ctx);
  stadi.leggi_impostazioni(ctx);
  if (ctx.avvia_musica) ctx.avvia_musica();
  segna_menu(ctx);
  if (s.nomi[1].empty()) s.nomi[1] = testi::NOME_PREDEFINITO;
  // The box shows the name in force, also when no settings gave one.
  ctx.p.finestra.testo(Controllo::text5, s.nomi[1]);
  // The credit line stands under the panel until the first match starts.
  ctx.p.finestra.visibile(Controllo::lbl_right, true);
  Main(ctx, stadi);
}

void Gioco_Imposta(Contesto& ctx, Stadi& stadi) {
  Stato& s = ctx.s;
  ctx.p.superficie.sfondo(colori::panno);
  ctx.p.finestra.mostra();
  misure_mano(ctx);
  s.tavolo.svuota();
  disponi_controlli(ctx);
  for (Elemento& e : s.carta) e.segnata = false;
  if (s.fine_partita) inizio_partita(ctx, stadi);
}

namespace {

// A match put back from disk takes up the set-up its start made; a hand in
// play is repainted and goes on without a deal.
Ripresa riprendi(Contesto& ctx, Stadi& stadi) {
  Stato& s = ctx.s;
  const Ripresa ripresa = stadi.riprendi_partita(ctx);
  if (ripresa == Ripresa::nessuna) return ripresa;
  segna_menu(ctx);
  // The set-up of every hand, less the empty table a new deal starts from.
  const Griglia tavolo = s.tavolo;
  Gioco_Imposta(ctx, stadi);
  s.tavolo = tavolo;
  prepara_partita(ctx);
  return ripresa;
}

// One pass of the match loop up to the scores: the set-up, the draws a match
// or a hand starts with, the deal, the hand.
void gioca_una_mano(Contesto& ctx, Stadi& stadi) {
  Stato& s = ctx.s;
  Finestra& f = ctx.p.finestra;
  Gioco_Imposta(ctx, stadi);
  if (s.nomi_coppia[1].empty()) {
    mescola_mazzo(ctx);
    ctx.p.superficie.pulisci();
    stadi.scelta_casuale(ctx);
    s.nomi_coppia[1] = s.nomi[1] + "-" + s.nomi[3];
    s.nomi_coppia[2] = s.nomi[2] + "-" + s.nomi[4];
    f.beep();
    annuncia_coppia(ctx);
  }
  stadi.sorteggio_cartaio(ctx);
  f.visibile(Controllo::avviso, false);
  ctx.p.superficie.pulisci();
  daicarte(ctx);
  ++s.numero_mano;
  stadi.gioca_mano(ctx);
}

}  // namespace

Ripresa Stadi::riprendi_partita(Contesto&) {
  return salvataggio ? salvataggio->offri() : Ripresa::nessuna;
}

void Stadi::riprendi_mano(Contesto& ctx) {
  Gioco_Ripreso(ctx, salvataggio ? salvataggio->carte_scopa() : std::array<std::vector<int>, 3>{});
}

void Main(Contesto& ctx, Stadi& stadi) {
  Stato& s = ctx.s;
  Finestra& f = ctx.p.finestra;
  s.fine_partita = true;
  Ripresa ripresa = riprendi(ctx, stadi);
  for (;; ripresa = Ripresa::nessuna) {
    if (ripresa == Ripresa::mano) {
      f.visibile(Controllo::avviso, false);
      mostra_titolo(ctx);
      stadi.riprendi_mano(ctx);
    } else {
      gioca_una_mano(ctx, stadi);
    }
    ctx.p.casuale.riseme();
    stadi.punteggio(ctx);
    if (s.fine_partita) {
      ctx.eventi.emetti(FinePartita{s.nomi_coppia[1], s.punti_coppia1, s.punti_coppia2});
      stadi.registra_partita(ctx);
      azzera_punteggi(s);
      stadi.scarica_punteggio(ctx);
    } else {
      ctx.eventi.emetti(ProssimaMano{s.numero_mano});
    }
  }
}

}  // namespace cartavolo
