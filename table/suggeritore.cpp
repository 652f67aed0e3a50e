// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/suggeritore.h"

#include "model/colori.h"
#include "model/vista.h"
#include "platform/contesto.h"
#include "table/disegno.h"
#include "table/layout.h"

namespace cartavolo {

namespace {

// Two units wide along the card's edge, insets 1 and 2: clear of the
// keyboard's frame (inset 3 and more). On the table the red capture mark
// (inset 2) only comes once the card is played, and the hint gone.
void disegna_cornice(Superficie& sup, const Rettangolo& r) {
  for (int d = 1; d <= 2; ++d)
    sup.contorno(r.left + d, r.top + d, r.left + r.width - d, r.top + r.height - d,
                 colori::suggerimento_mossa);
}

bool posto_di(const Stato& s, int id, int& c, int& r) {
  for (r = 1; r <= s.tavolo.righe(); ++r)
    for (c = 1; c <= COLONNE; ++c)
      if (s.tavolo(c, r) == id) return true;
  return false;
}

}  // namespace

Suggeritore::Suggeritore(Contesto& ctx, std::unique_ptr<Casuale> casuale,
                         std::string_view carattere)
    : ctx_(ctx), casuale_(std::move(casuale)), carattere_(carattere) {
  if (!casuale_) casuale_ = std::make_unique<CasualeOrologio>();
}

// Asked again in the same turn, the hint is the one already given, framed
// again over what may have been painted on it.
std::optional<Mossa> Suggeritore::mostra() {
  if (!puo_agire(ctx_.s, Fase::gioco1)) return std::nullopt;
  if (!mossa_) mossa_ = suggerimento(vista_di(ctx_.s, 1), *casuale_, carattere_);
  ridipingi();
  return mossa_;
}

void Suggeritore::ridipingi() {
  Superficie& sup = ctx_.p.superficie;
  if (!mossa_ || !sup.disegna()) return;
  const Stato& s = ctx_.s;
  disegna_cornice(sup, layout::parte_visibile_mano(s, mossa_->posto));
  for (int id : mossa_->prese) {
    int c = 0, r = 0;
    if (posto_di(s, id, c, r)) disegna_cornice(sup, layout::parte_visibile_tavolo(s, c, r));
  }
}

// The strip has been painted again without the played card, and with it the
// frame on the hand: the table cards framed are painted again.
void Suggeritore::su(const CartaGiocata& e) {
  if (e.seggio != 1 || !mossa_) return;
  const Mossa m = *mossa_;
  mossa_.reset();
  for (int id : m.prese) {
    int c = 0, r = 0;
    if (posto_di(ctx_.s, id, c, r)) ridipingi_carta_tavolo(ctx_, id);
  }
}

void Suggeritore::su(const InizioTurno& e) {
  if (e.seggio == 1) mossa_.reset();
}

}  // namespace cartavolo
