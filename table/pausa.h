// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cartavolo {

struct Contesto;

// ritardo(t): waits t pause units at the current speed, serving events.
void ritardo(Contesto& ctx, double t);

}  // namespace cartavolo
