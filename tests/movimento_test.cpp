// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/movimento.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "eventi_prova.h"
#include "platform/immagini.h"
#include "table/disegno.h"
#include "table/pausa.h"
#include "tavolo_prova.h"

namespace cartavolo {
namespace {

using namespace prova;

// Seat `turno` shows `carta` (its slot 1) at the played-card spot and takes
// `prese`, marked as the table shows a capture before the card is played.
Mossa prepara_presa(Banco& b, int turno, int carta, std::initializer_list<int> prese) {
  Stato& s = b.s;
  s.turno = turno;
  s.mani(1, turno) = static_cast<std::uint8_t>(carta);
  const Rettangolo spot = layout::carta_giocata(s);
  s.carta[carta].sposta(spot.left, spot.top);
  Mossa m{turno, 1, carta, {}, 0, 0};
  for (int id : prese) {
    segna_presa(b.ctx, id);
    m.prese.aggiungi(id);
  }
  return m;
}

// The last play told, heard from the events.
struct Ascolto {
  explicit Ascolto(Banco& b) : iscrizione(b.ctx.eventi, registro) {}
  RegistroEventi registro;
  Iscrizione iscrizione;
};

TEST(Muovicarte, HumanTeamCaptureIsBookedPlayedCardFirstAndSweeps) {
  for (int giocate : {5, 36}) {
    Banco b(1);
    b.tavolo({{1, 2, D(3)}, {3, 1, C(4)}});
    const Mossa m = prepara_presa(b, 1, S(7), {C(4), D(3)});
    b.s.giocate = giocate - 1;
    Ascolto ascolto(b);
    muovicarte(b.ctx, m);
    const Stato& s = b.s;
    EXPECT_EQ(s.giocate, giocate);
    EXPECT_EQ(s.mani(1, 1), G(S(7)));
    ASSERT_EQ(s.num_prese, 3);
    EXPECT_EQ(s.carte_prese[1], S(7));
    EXPECT_EQ(s.carte_prese[2], C(4));
    EXPECT_EQ(s.carte_prese[3], D(3));
    EXPECT_EQ(s.ultimo_presa, 1);
    EXPECT_EQ(s.posti_vuoti, 12);
    EXPECT_EQ(s.somma_tavolo, 0);
    EXPECT_EQ(s.tavolo(1, 2) + s.tavolo(3, 1), 0);
    // A sweep on the hand's last play is not counted.
    const bool scopa = giocate != 36;
    EXPECT_EQ(s.scope_coppia[0], scopa ? 1 : 0);
    ASSERT_TRUE(ascolto.registro.ultima);
    EXPECT_EQ(ascolto.registro.ultima->scopa, scopa);
    EXPECT_EQ(ascolto.registro.ultima->mossa, m);
    if (scopa) {
      const Rettangolo r = layout::carta_scopa(s, 0, 1);
      EXPECT_EQ(s.carta[S(7)].left, r.left);
      EXPECT_EQ(s.carta[S(7)].top, r.top);
    }
    EXPECT_FALSE(b.ph.finestra.visibile(Controllo::led));
    EXPECT_TRUE(b.ph.finestra.abilitata(VoceMenu::game_rate));
  }
}

TEST(Muovicarte, OtherTeamCaptureLeavesTheRestAndBooksNothing) {
  Banco b(2);
  b.tavolo({{1, 1, D(2)}, {2, 1, C(9)}, {3, 1, B(5)}});
  b.s.giocate = 10;
  muovicarte(b.ctx, prepara_presa(b, 2, S(9), {C(9)}));
  EXPECT_EQ(b.s.num_prese, 0);
  EXPECT_EQ(b.s.ultimo_presa, 2);
  EXPECT_EQ(b.s.posti_vuoti, 10);
  EXPECT_EQ(b.s.somma_tavolo, 7);
  EXPECT_EQ(b.s.scope_coppia[2], 0);
  // The second sweep of a team stands a tenth of a card higher than the first.
  EXPECT_EQ(layout::carta_scopa(b.s, 2, 2).top, layout::carta_scopa(b.s, 2, 1).top - 14);
  EXPECT_EQ(layout::carta_scopa(b.s, 2, 1).left, b.s.x_mazzetto[2] - 80);
}

// The k-th sweep card of a hand stands beside its team's pile on the side
// towards the centre, a tenth of a card higher than the one before; the
// hand's last play shows none.
TEST(Muovicarte, SweepCardBesideThePileTowardsTheCentre) {
  struct Caso {
    int turno, tipo_gioco, giocate, scope_prima;
    bool scopa;
  };
  for (const Caso& c : {Caso{1, 0, 5, 0, true}, Caso{3, 0, 20, 2, true}, Caso{2, 0, 7, 0, true},
                        Caso{4, 0, 30, 1, true}, Caso{3, 2, 36, 0, true}, Caso{1, 0, 36, 0, false},
                        Caso{2, 2, 40, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "seat " << c.turno << " play " << c.giocate);
    Banco b(c.turno);
    Stato& s = b.s;
    const double w = s.larghezza_carta, h = s.altezza_carta;
    s.tipo_gioco = c.tipo_gioco;
    s.x_mazzetto[0] = h - w + 22;
    s.x_mazzetto[2] = 1024 - h - 22;
    s.y_mazzetto = 768 - h - 10;
    const int e = c.turno % 2 == 1 ? 0 : 2;
    s.scope_coppia[e] = c.scope_prima;
    b.tavolo({{2, 3, D(4)}});
    const Mossa m = prepara_presa(b, c.turno, S(4), {D(4)});
    const Elemento mostrata = s.carta[S(4)];
    s.giocate = c.giocate - 1;
    b.superficie.dimentica();
    muovicarte(b.ctx, m);

    const int k = c.scope_prima + 1;
    const double x = e == 0 ? s.x_mazzetto[0] + w : s.x_mazzetto[2] - w;
    const double y = s.y_mazzetto - (k - 1) * h / 10;
    std::vector<SuperficieRegistro::Pittura> della_carta;
    for (const auto& p : b.superficie.pitture)
      if (p.immagine == S(4)) della_carta.push_back(p);
    if (c.scopa) {
      EXPECT_EQ(s.scope_coppia[e], k);
      EXPECT_DOUBLE_EQ(s.carta[S(4)].left, x);
      EXPECT_DOUBLE_EQ(s.carta[S(4)].top, y);
      ASSERT_EQ(della_carta.size(), 1u);
      EXPECT_DOUBLE_EQ(della_carta[0].x, x);
      EXPECT_DOUBLE_EQ(della_carta[0].y, y);
      EXPECT_DOUBLE_EQ(della_carta[0].w, w);
      EXPECT_DOUBLE_EQ(della_carta[0].h, h);
    } else {
      EXPECT_EQ(s.scope_coppia[e], c.scope_prima);
      EXPECT_TRUE(della_carta.empty());
      EXPECT_EQ(s.carta[S(4)].left, mostrata.left);
      EXPECT_EQ(s.carta[S(4)].top, mostrata.top);
    }
    EXPECT_EQ(s.scope_coppia[2 - e], 0);
  }
}

// A pause of t units lasts Int(t x 6500 / velocita) ms on the clock.
TEST(Ritardo, PauseLengthsAtTheThreeSpeeds) {
  struct Caso {
    double t;
    std::array<long long, 3> ms;  // speeds 10, 20, 30
  };
  for (const Caso& c : {Caso{1, {650, 325, 216}}, Caso{2, {1300, 650, 433}},
                        Caso{4, {2600, 1300, 866}}, Caso{12, {7800, 3900, 2600}}}) {
    for (int v = 0; v < 3; ++v) {
      Banco b;
      b.s.velocita = 10 * (v + 1);
      const double prima = b.ph.ciclo.adesso_ms();
      ritardo(b.ctx, c.t);
      EXPECT_EQ(b.ph.ciclo.adesso_ms() - prima, c.ms[v]) << c.t << " units at " << b.s.velocita;
    }
  }
}

TEST(Muovicarte, LayDrawsRowThenColumnUntilThePlaceIsFree) {
  Banco b(3);
  b.tavolo({{1, 1, D(2)}});
  Stato& s = b.s;
  const Mossa m = prepara_presa(b, 3, C(6), {});
  // (row 1, column 1) is taken; then (row 2, column 4).
  b.estrazioni({0.1, 0.1, 0.5, 0.9});
  Ascolto ascolto(b);
  muovicarte(b.ctx, m);
  EXPECT_EQ(b.casuale.usati(), 4u);
  EXPECT_EQ(s.tavolo(4, 2), C(6));
  EXPECT_EQ(s.posti_vuoti, 10);
  EXPECT_EQ(s.somma_tavolo, 8);
  const Rettangolo r = layout::posto_griglia(s, 4, 2);
  EXPECT_EQ(s.carta[C(6)].left, r.left);
  ASSERT_TRUE(ascolto.registro.ultima);
  EXPECT_EQ(ascolto.registro.ultima->mossa.colonna, 4);
  EXPECT_EQ(ascolto.registro.ultima->mossa.riga, 2);
}

TEST(Muovicarte, AFullTableGrowsByARowAndASweepNeedsItEmptyToo) {
  Banco b(4);
  // Twelve cards of ranks 2, 3 and 4: an ace takes nothing.
  b.tavolo({D(2), C(2), B(2), S(2), D(3), C(3), B(3), S(3), D(4), C(4), B(4), S(4)});
  Stato& s = b.s;
  Ascolto ascolto(b);
  muovicarte(b.ctx, prepara_presa(b, 4, S(1), {}));  // no draw is scripted: any would throw
  ASSERT_TRUE(ascolto.registro.ultima);
  EXPECT_TRUE(ascolto.registro.ultima->oltre_griglia);
  EXPECT_EQ(s.tavolo(1, 4), S(1));
  EXPECT_EQ(s.tavolo.righe(), 4);
  EXPECT_EQ(s.posti_vuoti, 0);
  EXPECT_EQ(s.somma_tavolo, 37);
  // The thirteen cards are painted again inside the grid's area, row after
  // row, each where the layout of the grown table puts it.
  const Rettangolo area = layout::area_griglia(s);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c) {
      const int id = s.tavolo(c, r);
      if (id == 0) continue;
      const Rettangolo p = layout::posto_griglia(s, c, r);
      EXPECT_EQ(s.carta[id].left, p.left);
      EXPECT_EQ(s.carta[id].top, p.top);
      EXPECT_GE(p.top, area.top);
      EXPECT_LE(p.top + p.height, area.top + area.height + 1e-9);
    }
  const auto& pitture = b.superficie.pitture;
  ASSERT_GE(pitture.size(), 13u);
  EXPECT_EQ(pitture.back().immagine, S(1));

  // Taking the twelve leaves the ace: no sweep.
  b.s.giocate = 20;
  muovicarte(b.ctx, prepara_presa(b, 4, D(10),
                                  {D(2), C(2), B(2), S(2), D(3), C(3), B(3), S(3), D(4), C(4)}));
  EXPECT_EQ(s.posti_vuoti, 9);
  EXPECT_EQ(s.scope_coppia[2], 0);
}

TEST(Muovicarte, EndOfHandCollectsForTheLastCapturerWithoutTheAnchorTwice) {
  Banco b(3);
  b.tavolo({{2, 1, D(5)}, {3, 3, C(1)}});
  Stato& s = b.s;
  s.giocate = 36;
  s.turno = s.ultimo_presa = 3;
  muovicarte(b.ctx, Mossa{3, 0, D(5), {D(5), C(1)}, 0, 0});
  ASSERT_EQ(s.num_prese, 2);
  EXPECT_EQ(s.carte_prese[1], D(5));
  EXPECT_EQ(s.carte_prese[2], C(1));
  EXPECT_EQ(s.scope_coppia[0], 0);
  EXPECT_EQ(s.giocate, 36);
  // The cards have gone to the pile: the grid no longer holds them.
  EXPECT_EQ(s.posti_vuoti, POSTI);
  EXPECT_EQ(s.tavolo(2, 1) + s.tavolo(3, 3), 0);
}

TEST(Muovicarte, EndOfHandWithAnEmptyTableMovesNothing) {
  Banco b(2);
  const long long prima = b.ph.ciclo.adesso_ms();
  muovicarte(b.ctx, Mossa{2, 0, 0, {}, 0, 0});
  EXPECT_EQ(b.ph.ciclo.adesso_ms(), prima);
  EXPECT_TRUE(b.superficie.pitture.empty());
  EXPECT_TRUE(b.ph.finestra.abilitata(VoceMenu::game_rate));
}

// On a table grown past its twelve places, the cards the hand's end
// collects are not painted back onto the grid once they have left it, and
// the last of them slides down from the top of the fan.
TEST(Muovicarte, AGrownTablesCollectionLeavesTheGridForGood) {
  Banco b(1);
  b.tavolo({D(8), C(8), B(8), S(8), D(9), C(9), B(9), S(9), D(10), C(10), B(10), S(10)});
  b.metti(1, 4, D(1));
  Stato& s = b.s;
  s.giocate = 36;
  s.ultimo_presa = 1;
  Mossa resto{1, 0, D(8), {}, 0, 0};
  std::vector<Rettangolo> posti;
  for (int r = 1; r <= s.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c) {
      if (s.tavolo(c, r) == 0) continue;
      resto.prese.aggiungi(s.tavolo(c, r));
      posti.push_back(layout::posto_griglia(s, c, r));
    }
  const double x0 = s.carta[D(8)].left, y0 = s.carta[D(8)].top, h = s.altezza_carta;
  const int n = resto.prese.size();
  b.superficie.dimentica();
  muovicarte(b.ctx, resto);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    const int id = resto.prese[i];
    bool nel_ventaglio = false;
    for (const auto& p : b.superficie.pitture) {
      if (p.immagine != id) continue;
      if (p.x == x0 && p.y == y0 - 0.3 * (i + 1) * h) nel_ventaglio = true;
      // Once fanned, never again at its grid place.
      if (nel_ventaglio) {
        EXPECT_FALSE(p.x == posti[i].left && p.y == posti[i].top);
      }
    }
    EXPECT_TRUE(nel_ventaglio);
  }
  // The slide starts at the top of the fan: its first frame is one step down.
  const int ultima = resto.prese.back();
  std::vector<double> cime;
  for (const auto& p : b.superficie.pitture)
    if (p.immagine == ultima) cime.push_back(p.y);
  ASSERT_GE(cime.size(), 2u);
  EXPECT_DOUBLE_EQ(cime[0], y0 - 0.3 * n * h);
  EXPECT_GT(cime[1], cime[0]);
  EXPECT_LE(cime[1], cime[0] + 10);
  EXPECT_EQ(s.posti_vuoti, POSTI);
}

TEST(Muovicarte, TheCaptureAnimationEndsWithOneBackOnThePile) {
  Banco b(2);
  b.tavolo({{1, 1, D(2)}, {2, 1, D(6)}});
  const Mossa m = prepara_presa(b, 2, C(2), {D(2)});
  b.s.giocate = 3;
  b.superficie.dimentica();
  muovicarte(b.ctx, m);
  const auto& ultima = b.superficie.pitture.back();
  EXPECT_EQ(ultima.immagine, IMG_DORSOV);
  EXPECT_EQ(ultima.x, b.s.x_mazzetto[2]);
  EXPECT_EQ(ultima.y, b.s.y_mazzetto);
  // The outer back, 10 units right of team 2's pile, is wiped.
  const auto& pulizia = b.superficie.riempimenti.back();
  EXPECT_EQ(pulizia.x1, b.s.x_mazzetto[2] + 80 + 1);
  EXPECT_EQ(pulizia.x2, b.s.x_mazzetto[2] + 80 + 10);
}

}  // namespace
}  // namespace cartavolo
