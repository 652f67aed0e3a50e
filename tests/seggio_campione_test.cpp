// SPDX-License-Identifier: GPL-3.0-or-later
// The Campione seats: which seats search, the search started before the
// pause that precedes the play, one number of the play's generator per play,
// and the search's thread ended cleanly whatever ends the wait for it.
#include "game/seggio_campione.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "game/seggi.h"
#include "game/seggio_copione.h"
#include "game/simulazione.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "players/turno_computer.h"
#include "tests/sorvegliante.h"

namespace cartavolo {
namespace {

using namespace std::chrono_literals;
using Orologio = std::chrono::steady_clock;

// A short search: the stand-in and the real one alike are quick at a few iterations.
Scelta ricerca_breve(const Vista& v, const OpzioniCampione& o, const std::atomic<bool>* f) {
  OpzioniCampione breve = o;
  breve.iterazioni = 20;
  return decidi_campione(v, breve, f);
}

// The seats the search was asked for, from any thread.
struct Chiamate {
  std::mutex m;
  std::array<int, 5> per_seggio{};
  SeggioCampione::Ricerca ricerca() {
    return [this](const Vista& v, const OpzioniCampione& o, const std::atomic<bool>* f) {
      {
        std::lock_guard<std::mutex> l(m);
        ++per_seggio[static_cast<std::size_t>(v.seggio)];
      }
      return ricerca_breve(v, o, f);
    };
  }
};

// A classic hand dealt by `cartaio`, its deck and draws from their own seeds.
std::unique_ptr<Simulazione> tavola(int cartaio, std::uint64_t seme) {
  ImpostazioniSim imp;
  imp.cartaio = cartaio;
  imp.estrazioni = std::make_unique<CasualeSeme>(seme);
  imp.casuale_mazzo = std::make_unique<CasualeSeme>(seme * 31 + cartaio);
  return std::make_unique<Simulazione>(std::move(imp));
}

TEST(SeggiCampioni, TheOpponentsSearchAndThePartnerKeepsItsCharacter) {
  for (Avversari avversari : {Avversari::normali, Avversari::campioni}) {
    const bool campioni = avversari == Avversari::campioni;
    SCOPED_TRACE(campioni ? "campioni" : "normali");
    for (int cartaio : {1, 4}) {  // seat 2 first; the human first
      const auto sim = tavola(cartaio, 11);
      Contesto& ctx = sim->contesto();
      ctx.s.avversari = avversari;
      Chiamate chiamate;
      SeggioCopione umano(ctx);
      Seggi seggi(ctx, umano, chiamate.ricerca());
      prova::Sorvegliante sorvegliante;
      sorvegliante.sorveglia(ctx);
      sim->gioca_mano();
      sorvegliante.controlla_fine_mano(ctx.s);
      EXPECT_EQ(sorvegliante.giocate, 36);
      EXPECT_EQ(sorvegliante.guasti, 0);
      const int attese = campioni ? 9 : 0;
      EXPECT_EQ(chiamate.per_seggio, (std::array<int, 5>{0, 0, attese, 0, attese}));
    }
  }
}

// A computer seat that thinks in the pause, and what the hand loop told it.
class SeggioCheAnnota : public Giocatore {
 public:
  SeggioCheAnnota(Contesto& ctx, const CicloVirtuale& ciclo) : dentro_(ctx.p.casuale), ciclo_(ciclo) {}
  bool pensa_nella_pausa() const override { return true; }
  void prepara(const Vista& v) override {
    annunciata_ = v;
    pompe_ = ciclo_.pompe();
  }
  Scelta gioca(const Vista& v) override {
    ++giocate;
    if (annunciata_ && *annunciata_ == v && ciclo_.pompe() > pompe_) ++annunciate_prima_di_una_pausa;
    annunciata_.reset();
    return dentro_.gioca(v);
  }
  int giocate = 0;
  int annunciate_prima_di_una_pausa = 0;

 private:
  GiocatoreComputer dentro_;
  const CicloVirtuale& ciclo_;
  std::optional<Vista> annunciata_;
  long pompe_ = 0;
};

// The first play of a hand follows the long pause after the deal; the others
// the pause after the play before: every one was announced on its own view
// before a pause was served.
TEST(ManoConRicerca, EveryComputerPlayIsAnnouncedBeforeThePauseThatPrecedesIt) {
  for (int cartaio : {1, 2, 4}) {
    SCOPED_TRACE(cartaio);
    const auto sim = tavola(cartaio, 5);
    Contesto& ctx = sim->contesto();
    const auto& ciclo = static_cast<const CicloVirtuale&>(ctx.p.ciclo);
    SeggioCheAnnota a2(ctx, ciclo), a3(ctx, ciclo), a4(ctx, ciclo);
    ctx.giocatori[2] = &a2;
    ctx.giocatori[3] = &a3;
    ctx.giocatori[4] = &a4;
    sim->gioca_mano();
    for (const SeggioCheAnnota* a : {&a2, &a3, &a4}) {
      EXPECT_EQ(a->giocate, 9);
      EXPECT_EQ(a->annunciate_prima_di_una_pausa, 9);
    }
  }
}

// One seat of its own over a headless platform with a scripted generator.
struct ConSeggio {
  explicit ConSeggio(SeggioCampione::Ricerca r, std::vector<double> numeri = {0.5, 0.25, 0.125})
      : numeri(std::move(numeri)),
        ctx(Piattaforma{ph.superficie, ph.ciclo, ph.suoni, ph.finestra, this->numeri,
                        *ph.casuale_mazzo}),
        seggio(ctx, std::move(r)) {}
  PiattaformaHeadless ph;
  CasualeLista numeri;
  Contesto ctx;
  SeggioCampione seggio;
};

// A view of seat 2 holding `carte` (ids) on an empty table.
Vista vista_con(std::initializer_list<int> carte) {
  Vista v;
  v.seggio = 2;
  v.nome = "Matteo";
  v.posti_vuoti = POSTI;
  for (int id : carte) v.mano[static_cast<std::size_t>(++v.carte_in_mano)] = static_cast<std::uint8_t>(id);
  return v;
}

// Lays the first card of the view: enough to tell which view a move was made on.
Scelta prima_carta(const Vista& v) {
  Scelta s;
  s.mossa = {v.seggio, 1, v.carta(1), {}, 0, 0};
  return s;
}

// What the search saw, for the game's thread to look at after.
struct Diario {
  std::mutex m;
  std::condition_variable cambiato;
  std::vector<std::uint64_t> semi;
  bool iniziata = false;
  bool fermata = false;
  void inizia(std::uint64_t seme) {
    std::lock_guard<std::mutex> l(m);
    semi.push_back(seme);
    iniziata = true;
    cambiato.notify_all();
  }
  bool attendi_inizio() {
    std::unique_lock<std::mutex> l(m);
    return cambiato.wait_for(l, 10s, [this] { return iniziata; });
  }
};

// A search that goes on until it is stopped (or, as a safeguard, 20 s).
SeggioCampione::Ricerca senza_fine(Diario& d) {
  return [&d](const Vista& v, const OpzioniCampione& o, const std::atomic<bool>* f) {
    d.inizia(o.seme);
    const auto limite = Orologio::now() + 20s;
    while (!f->load() && Orologio::now() < limite) std::this_thread::sleep_for(1ms);
    std::lock_guard<std::mutex> l(d.m);
    d.fermata = f->load();
    return prima_carta(v);
  };
}

SeggioCampione::Ricerca istantanea(Diario& d) {
  return [&d](const Vista& v, const OpzioniCampione& o, const std::atomic<bool>*) {
    d.inizia(o.seme);
    return prima_carta(v);
  };
}

TEST(SeggioCampione, SearchesFromTheAnnouncementAndDrawsOneNumberAPlay) {
  Diario d;
  ConSeggio c([&d](const Vista& v, const OpzioniCampione& o, const std::atomic<bool>*) {
    d.inizia(o.seme);
    std::this_thread::sleep_for(30ms);  // the headless wait must wait for it
    return prima_carta(v);
  });
  const Vista v = vista_con({3, 14, 25}), w = vista_con({7, 18});
  c.seggio.prepara(v);
  EXPECT_EQ(c.numeri.usati(), 1u);
  // Under way before the play is asked for: it runs in the pause.
  ASSERT_TRUE(d.attendi_inizio());
  EXPECT_EQ(c.seggio.gioca(v).mossa.carta, 3);
  EXPECT_EQ(c.numeri.usati(), 1u);
  EXPECT_FALSE(c.seggio.in_corso());

  // Asked without an announcement, the play draws its own seed.
  EXPECT_EQ(c.seggio.gioca(w).mossa.carta, 7);
  EXPECT_EQ(c.numeri.usati(), 2u);
  // Announced on another view, the play keeps the seed drawn for it.
  c.seggio.prepara(v);
  EXPECT_EQ(c.seggio.gioca(w).mossa.carta, 7);
  EXPECT_EQ(c.numeri.usati(), 3u);
  // 53 bits of each number: 0.5, 0.25, then 0.125 twice.
  const std::uint64_t due53 = 1ull << 53;
  EXPECT_EQ(d.semi, (std::vector<std::uint64_t>{due53 / 2, due53 / 4, due53 / 8, due53 / 8}));
}

// Quitting (the close box, "Esci") ends the wait for the move with Uscita:
// the search is stopped and its thread joined before the game unwinds.
TEST(SeggioCampione, QuittingDuringTheSearchStopsIt) {
  Diario d;
  ConSeggio c(senza_fine(d));
  const Vista v = vista_con({3, 14});
  c.seggio.prepara(v);
  ASSERT_TRUE(d.attendi_inizio());
  c.ph.ciclo.eventi.push_back([] { throw Uscita{}; });
  const auto inizio = Orologio::now();
  EXPECT_THROW(c.seggio.gioca(v), Uscita);
  EXPECT_LT(Orologio::now() - inizio, 5s);
  EXPECT_FALSE(c.seggio.in_corso());
  std::lock_guard<std::mutex> l(d.m);
  EXPECT_TRUE(d.fermata);
}

// The game ends, or a new match starts, with a search announced and not yet
// played: the seat going away stops it, and a search left over is never the
// move of another view.
TEST(SeggioCampione, ASearchLeftOverIsStoppedAndNeverPlayed) {
  {
    Diario d;
    const auto inizio = Orologio::now();
    {
      ConSeggio c(senza_fine(d));
      c.seggio.prepara(vista_con({3, 14}));
      ASSERT_TRUE(d.attendi_inizio());
    }
    EXPECT_LT(Orologio::now() - inizio, 5s);
    std::lock_guard<std::mutex> l(d.m);
    EXPECT_TRUE(d.fermata);
  }
  Diario d;
  ConSeggio c(istantanea(d));
  c.seggio.prepara(vista_con({3, 14}));
  ASSERT_TRUE(d.attendi_inizio());
  std::this_thread::sleep_for(20ms);  // done and waiting to be taken
  EXPECT_EQ(c.seggio.gioca(vista_con({22, 33})).mossa.carta, 22);
}

TEST(SeggioCampione, AFailureOfTheSearchReachesTheGamesThread) {
  ConSeggio c([](const Vista&, const OpzioniCampione&, const std::atomic<bool>*) -> Scelta {
    throw std::runtime_error("search failed");
  });
  const Vista v = vista_con({3});
  c.seggio.prepara(v);
  EXPECT_THROW(c.seggio.gioca(v), std::runtime_error);
  EXPECT_FALSE(c.seggio.in_corso());
}

}  // namespace
}  // namespace cartavolo
