// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/seggi.h"

#include "platform/contesto.h"

namespace cartavolo {

Seggi::Seggi(Contesto& ctx, Giocatore& seggio1)
    : computer_{GiocatoreComputer(ctx.p.casuale), GiocatoreComputer(ctx.p.casuale),
                GiocatoreComputer(ctx.p.casuale)} {
  ctx.giocatori = {nullptr, &seggio1, &computer_[0], &computer_[1], &computer_[2]};
}

}  // namespace cartavolo
