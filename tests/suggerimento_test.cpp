// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: decided on the human's view alone, always a move the human's own
// capture check accepts, framed only while the human chooses a card, and
// asked for or not, the game plays on exactly as it would have.
#include "players/suggerimento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/simulazione.h"
#include "model/applica.h"
#include "model/colori.h"
#include "players/regole_presa.h"
#include "table/ascoltatori_tavolo.h"
#include "table/fuoco_tastiera.h"
#include "table/pressione.h"
#include "table/suggeritore.h"
#include "table/turno_umano.h"
#include "tests/presa_legale.h"
#include "tests/tavolo_prova.h"

namespace cartavolo {
namespace {

using namespace prova;

constexpr const char* CARATTERI[] = {testi::MATTEO, testi::MARIA, testi::CARLO};

// What the human's check makes of the move: empty when the card can take
// nothing; else the cards, all on the table, must be a capture it accepts.
::testing::AssertionResult la_verifica_accetta(const Stato& s, const Mossa& m) {
  if (m.seggio != 1 || m.posto < 1 || m.posto > s.carte_in_mano || s.mani(m.posto, 1) != m.carta)
    return ::testing::AssertionFailure() << "not an unplayed card of seat 1: " << m.carta;
  const RisposteUmano r = risposte_presa(s.tavolo, m.carta);
  if (!m.presa()) {
    if (r.uguale_possibile || r.somma_possibile)
      return ::testing::AssertionFailure() << "lays " << m.carta << ", which must take";
    return ::testing::AssertionSuccess();
  }
  const CarteMossa sul_tavolo = carte_in_tavola(s);
  for (int id : m.prese)
    if (std::find(sul_tavolo.begin(), sul_tavolo.end(), id) == sul_tavolo.end())
      return ::testing::AssertionFailure() << "takes " << id << ", not on the table";
  Stato t = s;
  t.carta_giocata = m.carta;
  if (esito_segni(t, m.prese) != EsitoSegni::accettati)
    return ::testing::AssertionFailure() << "the check refuses " << m.carta << "'s capture";
  return ::testing::AssertionSuccess();
}

// The cards seat 1 cannot see, dealt again at random among the others' unplayed slots.
Stato rimescola_nascoste(const Stato& s, std::mt19937_64& gen) {
  Stato t = s;
  std::vector<std::uint8_t*> posti;
  for (int seggio = 2; seggio <= 4; ++seggio)
    for (int slot = 1; slot <= s.carte_in_mano; ++slot)
      if (t.mani(slot, seggio) <= GIOCATA) posti.push_back(&t.mani(slot, seggio));
  std::vector<std::uint8_t> carte;
  for (const std::uint8_t* p : posti) carte.push_back(*p);
  std::shuffle(carte.begin(), carte.end(), gen);
  for (std::size_t i = 0; i < posti.size(); ++i) *posti[i] = carte[i];
  return t;
}

// At each of seat 1's turns of whole simulated hands, for every character.
class AlTurnoDelPrimo : public Ascoltatore {
 public:
  explicit AlTurnoDelPrimo(const Stato& s) : s_(s) {}
  void su(const InizioTurno& e) override {
    if (e.seggio != 1) return;
    ++turni;
    for (const char* carattere : CARATTERI) {
      SCOPED_TRACE(carattere);
      CasualeSeme casuale(turni);
      const Mossa m = suggerimento(vista_di(s_, 1), casuale, carattere);
      EXPECT_TRUE(la_verifica_accetta(s_, m));
      prese += m.presa();
      for (int volta = 0; volta < 3; ++volta) {
        const Stato altra = rimescola_nascoste(s_, gen_);
        CasualeSeme stesso(turni);
        EXPECT_EQ(suggerimento(vista_di(altra, 1), stesso, carattere), m);
      }
    }
  }
  long turni = 0;
  long prese = 0;

 private:
  const Stato& s_;
  std::mt19937_64 gen_{5};
};

TEST(Suggerimento, OnTheViewAloneAndNeverAMoveTheCheckRefuses) {
  long turni = 0, prese = 0;
  for (int variante : {0, 2}) {
    ImpostazioniSim imp;
    imp.variante = variante;
    imp.estrazioni = std::make_unique<CasualeSeme>(21 + variante);
    imp.casuale_mazzo = std::make_unique<CasualeSeme>(22 + variante);
    Simulazione sim(std::move(imp));
    AlTurnoDelPrimo controllo(sim.contesto().s);
    Iscrizione iscrizione(sim.contesto().eventi, controllo);
    for (int mano = 0; mano < 40; ++mano) sim.gioca_mano();
    turni += controllo.turni;
    prese += controllo.prese;
  }
  EXPECT_EQ(turni, 40 * 9 + 40 * 10);
  // Captures and lays both came up, many times.
  EXPECT_GT(prese, 300);
  EXPECT_LT(prese, 3 * turni - 300);
}

// The human at seat 1 plays by presses, as the scripted seat would choose:
// its lowest card, then the capture presa_legale finds, a mark a press.
// With a Suggeritore it first asks for the hint, every turn.
std::vector<Mossa> mani_giocate(Suggeritore* (*crea)(Contesto&), long& suggeriti) {
  ImpostazioniSim imp;
  imp.estrazioni = std::make_unique<CasualeSeme>(31);
  imp.casuale_mazzo = std::make_unique<CasualeSeme>(32);
  Simulazione sim(std::move(imp));
  Contesto& ctx = sim.contesto();
  GiocatoreUmano umano(ctx);
  ctx.giocatori[1] = &umano;
  std::unique_ptr<Suggeritore> suggeritore(crea(ctx));
  std::optional<Iscrizione> iscrizione;
  if (suggeritore) iscrizione.emplace(ctx.eventi, *suggeritore);

  struct Mosse : Ascoltatore {
    std::vector<Mossa> viste;
    void su(const FineGiocata& e) override { viste.push_back(e.mossa); }
  } mosse;
  Iscrizione ascolta(ctx.eventi, mosse);

  auto& ciclo = dynamic_cast<CicloVirtuale&>(ctx.p.ciclo);
  std::function<void()> evento = [&] {
    const Stato& s = ctx.s;
    if (s.fase == Fase::gioco1) {
      if (suggeritore) {
        EXPECT_TRUE(suggeritore->mostra().has_value());
        ++suggeriti;
      }
      int slot = 1;
      while (s.mani(slot, 1) > GIOCATA) ++slot;
      const layout::Punto p = FuocoTastiera::punto_mano(s, slot);
      Form_MouseDown(ctx, p.x, p.y);
      // The card is played: its hint is gone.
      if (suggeritore) {
        EXPECT_FALSE(suggeritore->mossa().has_value());
      }
    } else if (s.fase == Fase::verifica) {
      for (int id : presa_legale(s, s.carta_giocata))
        if (!s.carta[id].segnata) {
          const layout::Punto p = FuocoTastiera::punto_tavolo(s, id);
          Form_MouseDown(ctx, p.x, p.y);
          break;
        }
    }
    ciclo.eventi.push_back(evento);
  };
  ciclo.eventi.push_back(evento);
  for (int mano = 0; mano < 6; ++mano) sim.gioca_mano();
  return mosse.viste;
}

TEST(Suggeritore, AskingForTheHintChangesNoPlayOfTheGame) {
  long mai = 0, sempre = 0;
  const auto senza = mani_giocate([](Contesto&) -> Suggeritore* { return nullptr; }, mai);
  // Matteo's character lays cards at random: from the hint's own source only.
  const auto con = mani_giocate(
      [](Contesto& ctx) {
        return new Suggeritore(ctx, std::make_unique<CasualeSeme>(99), testi::MATTEO);
      },
      sempre);
  EXPECT_EQ(sempre, 6 * 9);
  ASSERT_EQ(senza.size(), 6u * 36);
  EXPECT_EQ(con, senza);
}

TEST(Suggeritore, FramesTheCardAndWhatItTakesOnlyWhileTheHumanChooses) {
  Banco b(1);
  // Five of cups takes the two and the three: the sweep Carlo's logic goes for.
  b.tavolo({C(2), S(3)}).mano(1, {D(1), C(5), B(10)});
  b.s.carte_in_mano = 3;
  Suggeritore suggeritore(b.ctx, std::make_unique<CasualeProva>());
  Iscrizione iscrizione(b.ctx.eventi, suggeritore);

  // Not at the human's choice of a card: no hint, nothing painted.
  EXPECT_FALSE(suggeritore.mostra().has_value());
  b.s.fase = Fase::verifica;
  EXPECT_FALSE(suggeritore.mostra().has_value());
  EXPECT_TRUE(b.superficie.contorni.empty());

  b.s.fase = Fase::gioco1;
  const std::optional<Mossa> m = suggeritore.mostra();
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->carta, C(5));
  EXPECT_EQ(m->prese, (CarteMossa{C(2), S(3)}));
  // Two lines along each of the three cards, in the hint's colour, on them.
  std::vector<Rettangolo> incorniciati = {layout::parte_visibile_mano(b.s, 2),
                                          layout::posto_griglia(b.s, 1, 1),
                                          layout::posto_griglia(b.s, 2, 1)};
  ASSERT_EQ(b.superficie.contorni.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    const auto& c = b.superficie.contorni[i];
    const Rettangolo& r = incorniciati[i / 2];
    EXPECT_EQ(c.c, colori::suggerimento_mossa);
    EXPECT_EQ(c.x1, r.left + 1 + static_cast<double>(i % 2));
    EXPECT_EQ(c.y2, r.top + r.height - 1 - static_cast<double>(i % 2));
  }

  // The card played: the table cards are painted again, without the frame.
  b.superficie.dimentica();
  b.s.fase = Fase::nessuna;
  gioca_carta(b.s, 1, 2, b.ctx.eventi);
  EXPECT_FALSE(suggeritore.mossa().has_value());
  std::vector<int> dipinte;
  for (const auto& p : b.superficie.pitture) dipinte.push_back(p.immagine);
  EXPECT_NE(std::find(dipinte.begin(), dipinte.end(), C(2)), dipinte.end());
  EXPECT_NE(std::find(dipinte.begin(), dipinte.end(), S(3)), dipinte.end());
}

}  // namespace
}  // namespace cartavolo
