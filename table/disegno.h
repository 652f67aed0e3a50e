// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the table: cards (always with their picture element moved to where
// they are painted), erasing by filling with the cloth, the human's hand strip
// and the players' names.
#pragma once

namespace cartavolo {

struct Contesto;

// Paints card (or back) `immagine` at (x, y), w x h, and moves its element there.
void dipingi_carta(Contesto& ctx, int id, double x, double y);
// Fills a card's rectangle at (x, y) with the cloth, one unit beyond each edge.
void cancella_carta(Contesto& ctx, double x, double y);
// The red frame of a capture mark on card id, and its mark.
void segna_presa(Contesto& ctx, int id);
// Clears the mark, and the frame by painting the card again.
void togli_segno(Contesto& ctx, int id);
bool selezionata(const Contesto& ctx, int id);
// Paints table card id again at its element's place, with its mark if it has
// one: whatever was drawn over it goes. A grown table is laid out again whole.
void ridipingi_carta_tavolo(Contesto& ctx, int id);

// A table grown past its twelve places overlaps its rows: any change to it is
// shown by laying the whole grid out again, in row order, marks included.
void ridisponi_tavolo(Contesto& ctx);

// ridisegno_carte: the human's hand strip face up, gaps where slots were played.
void ridisegno_carte(Contesto& ctx);
// Posiziona_Players: all four names, the seat in turno in white.
void Posiziona_Players(Contesto& ctx);
// Evidenzia_Players: the names of posto_sette and posto_dieci in white.
void Evidenzia_Players(Contesto& ctx);

}  // namespace cartavolo
