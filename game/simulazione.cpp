// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/simulazione.h"

#include "game/mano.h"
#include "game/mazzo.h"
#include "game/misure.h"
#include "game/seggio_suggerito.h"
#include "model/testi.h"

namespace cartavolo {

Simulazione::Simulazione(ImpostazioniSim imp) : imp_(std::move(imp)) {
  // Only the generators given replace the platform's own. They are moved out, so imp_ no longer
  // holds them.
  if (imp_.estrazioni) piattaforma_.casuale = std::move(imp_.estrazioni);
  if (imp_.casuale_mazzo) piattaforma_.casuale_mazzo = std::move(imp_.casuale_mazzo);
  // The context is built only after the generators are in place, so it starts with them.
  ctx_ = std::make_unique<Contesto>(piattaforma_.piattaforma());

  Stato& s = ctx_->s;
  s.tipo_gioco = imp_.variante;
  // Variant 2 deals 10 cards to each hand; every other variant deals 9.
  s.carte_in_mano = imp_.variante == 2 ? 10 : 9;
  s.velocita = 20;
  s.scala_carte = 1;
  s.nomi[1] = testi::NOME_PREDEFINITO;
  for (int i = 0; i < 3; ++i) s.nomi[i + 2] = imp_.nomi[i];
  if (imp_.suggerimento) {
    // A hint seat given no generator of its own gets a CasualeOrologio.
    if (!imp_.estrazioni_suggerimento)
      imp_.estrazioni_suggerimento = std::make_unique<CasualeOrologio>();
    umano_ = std::make_unique<SeggioSuggerito>(*ctx_, *imp_.suggerimento,
                                               std::move(imp_.estrazioni_suggerimento));
  } else {
    umano_ = std::make_unique<SeggioCopione>(*ctx_);
  }
  // Seggi fills ctx->giocatori first. The Campione assignments below then overwrite seats 2 to 4,
  // so this order must stay.
  seggi_ = std::make_unique<Seggi>(*ctx_, *umano_);
  // One Campione serves every seat it takes: it keeps nothing between decisions.
  if (imp_.avversari_campioni || imp_.partner_campione) {
    campione_ = std::make_unique<CampioneSincrono>(ctx_->p.casuale, imp_.iterazioni);
    if (imp_.avversari_campioni) {
      ctx_->giocatori[2] = ctx_->giocatori[4] = campione_.get();
      ctx_->s.avversari = Avversari::campioni;
    }
    if (imp_.partner_campione) ctx_->giocatori[3] = campione_.get();
  }
  rapporti_finestra(*ctx_);
  misure_mano(*ctx_);
  misure_partita(*ctx_);
}

Simulazione::~Simulazione() = default;

PuntiMano Simulazione::gioca_mano() {
  Contesto& ctx = *ctx_;
  Stato& s = ctx.s;
  // The state carries over from the previous hand, so the table and every card's mark are cleared
  // before the deal.
  s.tavolo.svuota();
  for (Elemento& e : s.carta) e.segnata = false;
  s.cartaio = imp_.cartaio;
  // The turn opens at the seat after the dealer: dealer 2 gives seat 3, and dealer 4 wraps to seat
  // 1.
  s.turno = s.cartaio == 4 ? 1 : s.cartaio + 1;
  if (imp_.mazzo) {
    s.carte_mescolate = *imp_.mazzo;
    // A fixed deck is copied into carte_mescolate and dealt as it stands, each hand the same.
    daicarte(ctx, false);
  } else {
    // Without table cards the deal takes the deck the dealing-pair draw shuffled.
    if (s.tipo_gioco == 2) mescola_mazzo(ctx);
    daicarte(ctx);
  }
  Gioco(ctx);
  // The points are returned without being added to the match; segna_mano scores them.
  return punti_mano(s);
}

PuntiDellaMano Simulazione::segna_mano() {
  Contesto& ctx = *ctx_;
  const PuntiDellaMano p = risultato(ctx.s);
  ctx.eventi.emetti(p);
  // ProssimaMano carries the hand's number and is sent only while the match is undecided.
  if (!p.decisa) ctx.eventi.emetti(ProssimaMano{ctx.s.numero_mano});
  return p;
}

PuntiDellaMano Simulazione::mano_della_partita() {
  // The number rises before the deal, so the hand and its ProssimaMano carry the new number.
  ++ctx_->s.numero_mano;
  gioca_mano();
  return segna_mano();
}

}  // namespace cartavolo
