// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ascoltatori_tavolo.h"

#include "platform/contesto.h"

namespace cartavolo {

// Members are built in declaration order, so the sound subscribes before the painter and is heard
// first.
AscoltatoriTavolo::AscoltatoriTavolo(Contesto& ctx)
    : suono_(ctx.p.suoni),
      pittore_(ctx),
      iscrizione_suono_(ctx.eventi, suono_),
      iscrizione_pittore_(ctx.eventi, pittore_) {}

}  // namespace cartavolo
