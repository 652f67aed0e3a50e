// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/mazzo.h"

#include "platform/contesto.h"
#include "platform/immagini.h"
#include "table/disegno.h"
#include "table/durate.h"
#include "table/layout.h"
#include "table/pausa.h"

namespace cartavolo {

namespace {

// True when the first four shuffled ids add up to exactly 40. These four are the cards
// carte_in_tavola lays on the table, and mescola_mazzo shuffles again until this is false.
bool da_rimescolare(const Stato& s) {
  return s.carte_mescolate[1] + s.carte_mescolate[2] + s.carte_mescolate[3] +
             s.carte_mescolate[4] ==
         40;
}

void un_mescolamento(Stato& s, Casuale& casuale) {
  // carte_prese serves as the pool of cards not yet drawn: slot a holds id a until it is drawn,
  // then 0.
  for (int a = 1; a <= NUM_CARTE; ++a) s.carte_prese[a] = a;
  // Slot 0 is zeroed so that a draw of r = 0 is rejected like a card already taken.
  s.carte_prese[0] = 0;
  casuale.riseme();
  for (int f = 1; f <= NUM_CARTE; ++f) {
    // r = 0 and cards already drawn both mean: draw again.
    for (;;) {
      // The factor 41 covers slots 0 to 40. Each of the 40 draws retries until it hits a slot
      // still holding a card, so later draws may take many retries.
      const int r = static_cast<int>(casuale.uniforme() * 41);
      if (s.carte_prese[r] == 0) continue;
      s.carte_mescolate[f] = s.carte_prese[r];
      s.carte_prese[r] = 0;
      break;
    }
  }
}

// Paints the card just dealt at its place: face up for the human, backs for the others.
void dipingi_carta_data(Contesto& ctx, int seggio, int slot, int id) {
  const Rettangolo r = layout::carta_mano(ctx.s, seggio, slot);
  // The card's own id picks its face picture. Seat 3 gets one back picture, and seats 2 and 4 get
  // the other.
  const int immagine = seggio == 1 ? id : seggio == 3 ? IMG_DORSOV : IMG_DORSOO;
  ctx.p.superficie.dipingi(immagine, r.left, r.top, r.width, r.height);
  // Records where the card now lies, on its own element.
  ctx.s.carta[id].sposta(r.left, r.top);
}

// Lays ids 1..4 of carte_mescolate in row 2, columns 1..4. It leaves four places taken and
// somma_tavolo as the sum of their values, so the deal to the seats starts from id 5.
void carte_in_tavola(Contesto& ctx) {
  Stato& s = ctx.s;
  s.posti_vuoti = POSTI - 4;
  s.somma_tavolo = 0;
  for (int i = 1; i <= 4; ++i) {
    ritardo(ctx, durate::breve);
    const int id = s.carte_mescolate[i];
    s.tavolo(i, 2) = static_cast<std::uint8_t>(id);
    s.somma_tavolo += valore(id);
    const Rettangolo r = layout::posto_griglia(s, i, 2);
    dipingi_carta(ctx, id, r.left, r.top);
    ctx.eventi.emetti(CartaInTavola{i, id});
  }
}

}  // namespace

void mescola_mazzo(Stato& s, Casuale& casuale) {
  do {
    un_mescolamento(s, casuale);
  } while (da_rimescolare(s));
}

void mescola_mazzo(Contesto& ctx) {
  mescola_mazzo(ctx.s, ctx.p.casuale_mazzo);
}

void daicarte(Contesto& ctx, bool mescola) {
  Stato& s = ctx.s;
  Posiziona_Players(ctx);
  int inizio;
  if (s.tipo_gioco != 2) {
    if (mescola) mescola_mazzo(ctx);
    carte_in_tavola(ctx);
    inizio = 5;
  } else {
    // With no table cards every place is free and the deal starts from id 1.
    s.posti_vuoti = POSTI;
    s.somma_tavolo = 0;
    inizio = 1;
  }
  ritardo(ctx, durate::media);

  const int n = s.carte_in_mano;
  int seggio = s.cartaio;
  for (int blocco = 1; blocco <= 4; ++blocco) {
    seggio = seggio_dopo(seggio);
    // Classic (n = 9, inizio 5): block 1 takes ids 5..13 and block 4 takes 32..40. Other variant
    // (n = 10, inizio 1): blocks take 1..10 up to 31..40.
    const int base = inizio + (blocco - 1) * n;
    for (int k = 1; k <= n; ++k) {
      const int id = s.carte_mescolate[base + k - 1];
      dipingi_carta_data(ctx, seggio, k, id);
      ctx.eventi.emetti(CartaData{seggio, k, id});
      // Ids 1..40 fit in the grid's byte.
      s.mani(k, seggio) = static_cast<std::uint8_t>(id);
      ritardo(ctx, durate::breve);
    }
    if (blocco < 4) ritardo(ctx, durate::breve);
  }
  ctx.p.finestra.abilita(VoceMenu::game_rate, true);
  // One more short pause when the last block went to seat 4.
  if (seggio == 4) ritardo(ctx, durate::breve);
  ritardo(ctx, durate::media);
}

}  // namespace cartavolo
