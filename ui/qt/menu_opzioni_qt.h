// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace cartavolo {

class FinestraTavolo;
struct Contesto;

// Connects the table window's option menus ("&Partita", "&Opzioni") and the
// three statistics buttons to their handlers, which work on `ctx`.
void collega_menu_opzioni(FinestraTavolo& finestra, Contesto& ctx);

}  // namespace cartavolo
