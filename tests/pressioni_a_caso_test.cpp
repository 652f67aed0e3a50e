// SPDX-License-Identifier: GPL-3.0-or-later
// Presses anywhere at any time, across whole hands with the human at seat 1:
// during the deal, on the cloth, the piles, the names, empty places, twice on
// one card, while another seat plays. None may play out of turn or mark a card
// outside the capture check; every play keeps what the watcher checks (a card
// in one place only, legal captures, the grid's counts, the hand's points).
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "game/simulazione.h"
#include "table/ascoltatori_tavolo.h"
#include "table/disegno.h"
#include "table/layout.h"
#include "table/pressione.h"
#include "table/turno_umano.h"
#include "tests/sorvegliante.h"

namespace cartavolo {
namespace {

class Pressioni {
 public:
  Pressioni(Contesto& ctx, std::uint64_t seme) : ctx_(ctx), gen_(seme) {}

  // A press somewhere: half the time anywhere on the table, else where the
  // phase would take it (a column of the hand strip, a table card), so that
  // the hand gets played.
  void premi() {
    const Stato& s = ctx_.s;
    std::uniform_real_distribution<double> u(0, 1);
    double x = u(gen_) * 1024, y = u(gen_) * 768;
    if (u(gen_) < 0.5 && s.fase == Fase::gioco1) {
      const Rettangolo r = layout::striscia_mano(s);
      x = r.left + u(gen_) * r.width;
      y = r.top + u(gen_) * r.height;
    } else if (u(gen_) < 0.5 && s.fase == Fase::verifica) {
      std::vector<int> carte;
      for (int rr = 1; rr <= s.tavolo.righe(); ++rr)
        for (int c = 1; c <= COLONNE; ++c)
          if (s.tavolo(c, rr) != 0) carte.push_back(s.tavolo(c, rr));
      if (!carte.empty()) {
        const Elemento& e = s.carta[carte[static_cast<std::size_t>(u(gen_) * carte.size())]];
        x = e.left + u(gen_) * s.larghezza_carta;
        y = e.top + u(gen_) * s.altezza_carta;
      }
    }
    premi_in(x, y);
  }

  long premute = 0;

 private:
  std::set<int> segni() const {
    std::set<int> ids;
    for (int id = 1; id <= NUM_CARTE; ++id)
      if (selezionata(ctx_, id)) ids.insert(id);
    return ids;
  }

  void premi_in(double x, double y) {
    const Stato& s = ctx_.s;
    const std::set<int> segni_prima = segni();
    const Fase fase = s.fase;
    const int turno = s.turno, carta = s.carta_giocata;
    const bool blocco = s.blocco_scelta;
    Form_MouseDown(ctx_, x, y);
    ++premute;
    const bool umano_libero = turno == 1 && !blocco;
    if (segni() != segni_prima) {
      EXPECT_TRUE(umano_libero && fase == Fase::verifica) << static_cast<int>(fase);
    }
    if (s.carta_giocata != carta) {
      EXPECT_TRUE(umano_libero && fase == Fase::gioco1) << static_cast<int>(fase);
    }
  }

  Contesto& ctx_;
  std::mt19937_64 gen_;
};

TEST(PressioniACaso, NeverOutOfTurnNeverAMarkOutOfPhaseNeverACardInTwoPlaces) {
  long premute = 0;
  for (int variante : {0, 2}) {
    for (std::uint64_t seme = 1; seme <= 3; ++seme) {
      SCOPED_TRACE(variante * 10 + seme);
      ImpostazioniSim imp;
      imp.variante = variante;
      imp.cartaio = static_cast<int>(seme);
      imp.estrazioni = std::make_unique<CasualeSeme>(seme);
      imp.casuale_mazzo = std::make_unique<CasualeSeme>(seme + 100);
      Simulazione sim(std::move(imp));
      Contesto& ctx = sim.contesto();
      GiocatoreUmano umano(ctx);
      ctx.giocatori[1] = &umano;
      // The table shows the moves, with the pauses that serve presses meanwhile.
      AscoltatoriTavolo tavolo(ctx);
      prova::Sorvegliante sorvegliante;
      sorvegliante.sorveglia(ctx);
      Pressioni pressioni(ctx, seme);
      auto& ciclo = dynamic_cast<CicloVirtuale&>(ctx.p.ciclo);
      // Presses during every pause and pump (the deal, the other seats' turns,
      // the moves), and one for each time the human's turn waits.
      ciclo.ad_ogni_pompa = [&pressioni] {
        for (int i = 0; i < 4; ++i) pressioni.premi();
      };
      // A bound on the presses: a turn that never accepts a capture ends the
      // test with its waits run dry, not in a loop without end.
      constexpr long MAX_PRESSIONI = 200000;
      std::function<void()> evento = [&] {
        pressioni.premi();
        if (pressioni.premute < MAX_PRESSIONI) ciclo.eventi.push_back(evento);
      };
      ciclo.eventi.push_back(evento);
      const PuntiMano punti = sim.gioca_mano();
      EXPECT_EQ(sorvegliante.giocate, variante == 0 ? 36 : 40);
      const PuntiMano attesi = sorvegliante.controlla_fine_mano(ctx.s);
      EXPECT_EQ(punti.coppia1, attesi.coppia1);
      EXPECT_EQ(punti.coppia2, attesi.coppia2);
      premute += pressioni.premute;
    }
  }
  EXPECT_GT(premute, 5000);
}

}  // namespace
}  // namespace cartavolo
