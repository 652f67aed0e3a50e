// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told, in words: each event the announcer hears,
// and the order a whole hand brings them in.
#include "table/annunci.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/stato.h"
#include "tavolo_prova.h"

namespace cartavolo {
namespace {

using namespace prova;

// One scenario: `emetti` sends its events through the bus and `attesi` lists every sentence
// spoken, in order, so an event that stays silent shows only as a missing line.
struct Caso {
  const char* cosa;
  std::function<void(Eventi&)> emetti;
  std::vector<std::string> attesi;
};

TEST(Annunci, EachEventInWords) {
  Stato s;
  // Names are indexed by seat with index 0 unused; seat 1 is spoken of as te, and seats 1 and 3
  // make up the first team.
  s.nomi = {"", "Ugo", "Matteo", "Maria", "Carlo"};
  s.carte_in_mano = 9;
  // Seat 1's nine slots all hold unplayed cards, so its first turn announces 9 cards.
  for (int slot = 1; slot <= 9; ++slot) s.mani(slot, 1) = static_cast<std::uint8_t>(slot);
  const Mossa presa{2, 4, D(7), {C(1), S(2), B(4)}, 0, 0};
  const Mossa posata{1, 3, D(3), {}, 1, 2};
  PuntiDellaMano punti;
  punti.punti = {0, 3, 1};
  punti.totali = {0, 12, 7};

  const Caso casi[] = {
      {"the partner draw's two cards only",
       [](Eventi& e) {
         // Seat 4's card yields no sentence; only seats 2 and 1 are spoken.
         e.emetti(CartaScoperta{4, B(3)});
         e.emetti(CartaScoperta{2, SETTEBELLO});
         e.emetti(CartaScoperta{1, RE_DENARI});
       },
       {"Sette di Denari a Matteo", "Re di Denari a te"}},
      {"the dealing-pair draw",
       [](Eventi& e) {
         e.emetti(AttesaMazzo{1});
         e.emetti(CartaPescata{1, C(5)});
         e.emetti(AttesaMazzo{2});
         e.emetti(CartaPescata{2, S(5)});
         e.emetti(SorteggioPari{});
         // The winning team comes first, then the dealer's seat: seat 4 is Carlo, and seat 1
         // becomes Il cartaro sei tu.
         e.emetti(CartaioScelto{2, 4});
         e.emetti(CartaioScelto{1, 1});
       },
       {"Pesca una carta dal mazzo per Ugo e Maria: premi Spazio",
        "Ugo e Maria: Cinque di Coppe",
        "Pesca una carta dal mazzo per Matteo e Carlo: premi Spazio",
        "Matteo e Carlo: Cinque di Spade", "Carte di pari valore: ripetere",
        "Vincono Matteo e Carlo. Cartaro: Carlo", "Vincono Ugo e Maria. Il cartaro sei tu"}},
      {"a hand begins, with and without table cards",
       [](Eventi& e) {
         // The third field is the seat to play; an empty table list drops the Sul tavolo clause.
         e.emetti(InizioMano{2, 2, 3, {D(1), C(10)}});
         e.emetti(InizioMano{3, 4, 1, {}});
       },
       {"Mano 2: tocca a Maria. Sul tavolo: Asso di Denari e Re di Coppe",
        "Mano 3: tocca a te"}},
      {"only the human's turn, with the hand's size",
       [&s](Eventi& e) {
         // Seat 2's turn is silent. Marking eight slots played leaves one card, which switches to
         // the singular; the change stays in s, and no later case announces a turn.
         e.emetti(InizioTurno{2});
         e.emetti(InizioTurno{1});
         for (int slot = 1; slot <= 8; ++slot) s.mani(slot, 1) += GIOCATA;
         e.emetti(InizioTurno{1});
       },
       {"Tocca a te: 9 carte in mano", "Tocca a te: 1 carta in mano"}},
      {"a capture owed and what the marks make",
       [](Eventi& e) {
         e.emetti(PresaDaSegnare{D(5)});
         // The boolean tells a mark set from one removed; incompleti adds nothing, while rifiutati
         // and accettati append their verdict.
         e.emetti(SegnoUmano{C(2), true, EsitoSegni::incompleti});
         e.emetti(SegnoUmano{C(4), true, EsitoSegni::rifiutati});
         e.emetti(SegnoUmano{C(4), false, EsitoSegni::incompleti});
         e.emetti(SegnoUmano{C(3), true, EsitoSegni::accettati});
       },
       {"Hai giocato Cinque di Denari: segna le carte da prendere", "Segnata Due di Coppe",
        "Segnata Quattro di Coppe. Presa non valida: togli un segno", "Tolta Quattro di Coppe",
        "Segnata Tre di Coppe. Presa accettata"}},
      {"plays, spoken of and spoken to, with a sweep",
       [&](Eventi& e) {
         // The last flag adds Scopa!; seat 1's plays turn to the second person, and several
         // captures are joined by commas and a final e.
         e.emetti(FineGiocata{presa, false, true});
         e.emetti(FineGiocata{posata, false, false});
         e.emetti(FineGiocata{{1, 2, C(3), {B(3)}, 0, 0}, false, false});
       },
       {"Matteo gioca Sette di Denari e prende Asso di Coppe, Due di Spade e Quattro di "
        "Bastoni. Scopa!",
        "Giochi Tre di Denari", "Giochi Tre di Coppe e prendi Tre di Bastoni"}},
      {"the last capturer's collection, none when the table is bare",
       [](Eventi& e) {
         e.emetti(RaccoltaFinale{3, {C(1), D(9)}});
         e.emetti(RaccoltaFinale{1, {C(1)}});
         // An empty collection speaks no line.
         e.emetti(RaccoltaFinale{2, {}});
       },
       {"Maria prende le carte rimaste: Asso di Coppe e Cavallo di Denari",
        "Prendi le carte rimaste: Asso di Coppe"}},
      {"the hand's points, and the match decided",
       [&punti](Eventi& e) {
         e.emetti(punti);
         // Captured by reference, so the second emission sees decisa set and adds the match's
         // winners.
         punti.decisa = true;
         e.emetti(punti);
       },
       {"Punti della mano: Ugo e Maria 3, Matteo e Carlo 1. Totale: Ugo e Maria 12, Matteo e "
        "Carlo 7",
        "Punti della mano: Ugo e Maria 3, Matteo e Carlo 1. Totale: Ugo e Maria 12, Matteo e "
        "Carlo 7. Vincono la partita Ugo e Maria"}},
  };
  for (const Caso& c : casi) {
    std::vector<std::string> detti;
    // A fresh announcer and bus for each case keep each case's lines apart, while every announcer
    // reads the one shared s.
    Annunciatore a(s, [&detti](const std::string& t) { detti.push_back(t); });
    Eventi eventi;
    eventi.aggiungi(a);
    c.emetti(eventi);
    EXPECT_EQ(detti, c.attesi) << c.cosa;
  }
}

}  // namespace
}  // namespace cartavolo

namespace cartavolo {
namespace {

using namespace prova;

TEST(Annunci, TheHintInThePlaysOwnWords) {
  // Two captures are joined by e, with no comma.
  EXPECT_EQ(frase_suggerimento({1, 2, D(7), {C(3), S(4)}, 0, 0}),
            "Suggerimento: gioca Sette di Denari e prendi Tre di Coppe e Quattro di Spade");
  // With nothing taken, the hint ends after the card.
  EXPECT_EQ(frase_suggerimento({1, 5, B(10), {}, 0, 0}), "Suggerimento: gioca Re di Bastoni");
}

}  // namespace
}  // namespace cartavolo
