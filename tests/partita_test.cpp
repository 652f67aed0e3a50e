// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/partita.h"

#include <gtest/gtest.h>

#include "eventi_prova.h"
#include "game/misure.h"
#include "game/seggi.h"
#include "game/seggio_copione.h"
#include "game/stadi_di_base.h"
#include "game/stadi_partita.h"
#include "model/colori.h"
#include "model/testi.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "table/pannello_partner.h"
#include "table/pressione.h"

namespace cartavolo {
namespace {

// The base stages, with a partner of the test's choice, hands that end at
// once and a score sheet that answers from a script, then quits.
class StadiProva : public StadiDiBase {
 public:
  void pannello_partner(Contesto& ctx) override {
    ++pannelli;
    ctx.s.partner = partner;
    ctx.s.partner_confermato = true;
  }
  void gioca_mano(Contesto&) override { ++mani; }
  void punteggio(Contesto& ctx) override {
    totali.push_back(ctx.s.punti_coppia1);
    ctx.s.punti_coppia1 += 3;  // as the sheet would add the hand's points
    if (risposte.empty()) throw Uscita{};
    ctx.s.fine_partita = risposte.front();
    risposte.erase(risposte.begin());
  }
  void registra_partita(Contesto&) override { ++registrate; }

  int partner = 3;
  std::vector<bool> risposte;  // true: "Nuova Partita"
  int pannelli = 0, mani = 0, registrate = 0;
  std::vector<int> totali;  // team 1's total before each hand's score
};

struct Avvio {
  explicit Avvio(double larghezza_px = 1280, double altezza_px = 1024)
      : ph(1, larghezza_px, altezza_px), ctx(ph.piattaforma()) {}
  PiattaformaHeadless ph;
  Contesto ctx;
};

TEST(Avvio, ScreenSizeQuestionAtTheLimits) {
  struct Caso {
    double larghezza_twips, altezza_twips;
    bool domanda;
  };
  for (const Caso& c :
       {Caso{15360, 10850, false}, Caso{15359, 10850, true}, Caso{15360, 10849, true}}) {
    PiattaformaHeadless ph;
    FinestraHeadless finestra(c.larghezza_twips, c.altezza_twips);
    finestra.risposta_si = false;
    Piattaforma p = ph.piattaforma();
    Contesto ctx(Piattaforma{p.superficie, p.ciclo, p.suoni, finestra, p.casuale, p.casuale_mazzo});
    StadiProva stadi;
    if (c.domanda) {
      EXPECT_THROW(avvio(ctx, stadi), Uscita);
      ASSERT_EQ(finestra.domande.size(), 1u);
      EXPECT_EQ(finestra.domande[0], testi::DOMANDA_SCHERMO);
      EXPECT_FALSE(finestra.mostrata);
    } else {
      EXPECT_THROW(avvio(ctx, stadi), Uscita);  // the scripted score sheet quits
      EXPECT_TRUE(finestra.domande.empty());
      EXPECT_TRUE(finestra.mostrata);
    }
  }
}

TEST(Avvio, DefaultsMenusAndTheFirstDeal) {
  Avvio a;
  // The base stages up to the deal; the test ends where the hand would start.
  struct FinoAllaMano : StadiDiBase {
    void gioca_mano(Contesto&) override { throw Uscita{}; }
  } stadi;
  EXPECT_THROW(avvio(a.ctx, stadi), Uscita);
  const Stato& s = a.ctx.s;
  const FinestraHeadless& f = a.ph.finestra;
  EXPECT_EQ(s.nomi[1], "Player");
  EXPECT_EQ(s.velocita, 20);
  EXPECT_EQ(s.carte_in_mano, 9);
  EXPECT_EQ(s.punti_vittoria, 11);
  EXPECT_EQ(s.nomi_coppia[1], "Player-Maria");
  EXPECT_EQ(s.nomi_coppia[2], "Matteo-Carlo");
  EXPECT_TRUE(f.spuntata(VoceMenu::tipogioco0));
  EXPECT_TRUE(f.spuntata(VoceMenu::score1));
  EXPECT_TRUE(f.spuntata(VoceMenu::velocita2));
  // Once the first match starts the variant is fixed and only the chosen
  // match length stays available.
  EXPECT_FALSE(f.abilitata(VoceMenu::tipogioco0));
  EXPECT_FALSE(f.abilitata(VoceMenu::tipogioco2));
  EXPECT_TRUE(f.abilitata(VoceMenu::score1));
  EXPECT_FALSE(f.abilitata(VoceMenu::score2));
  EXPECT_FALSE(f.visibile(Controllo::avviso));
  EXPECT_FALSE(f.visibile(Controllo::lbl_right));
  // The deal happened: every seat holds nine cards, four lie in row 2.
  for (int c = 1; c <= 4; ++c) EXPECT_NE(s.tavolo(c, 2), 0);
  for (int seggio = 1; seggio <= 4; ++seggio) EXPECT_NE(s.mani(9, seggio), 0);
  EXPECT_EQ(s.turno, seggio_dopo(s.cartaio));
}

TEST(Avvio, AChosenPartnerSitsOppositeTheHuman) {
  Avvio a;
  StadiProva stadi;
  stadi.partner = 4;  // Carlo
  EXPECT_THROW(avvio(a.ctx, stadi), Uscita);
  const Stato& s = a.ctx.s;
  EXPECT_EQ(s.nomi[3], "Carlo");
  EXPECT_EQ(s.nomi[4], "Maria");
  EXPECT_EQ(s.nomi_coppia[1], "Player-Carlo");
  EXPECT_EQ(s.nomi_coppia[2], "Matteo-Maria");
}

// The grid, the piles and the side hands' spacing, from the card size the
// hand's set-up left.
void controlla_misure_partita(const Stato& s, double fattore) {
  const double w = s.larghezza_carta, h = s.altezza_carta;
  ASSERT_GT(w, 0);
  ASSERT_NE(w, h);
  EXPECT_DOUBLE_EQ(s.x_tavolo, s.centro_x - 2 * w - 6);
  EXPECT_DOUBLE_EQ(s.y_tavolo, s.centro_y - 1.5 * h - 4);
  EXPECT_DOUBLE_EQ(s.x_mazzetto[0], h - w + 22);
  EXPECT_DOUBLE_EQ(s.x_mazzetto[2], 2 * s.centro_x - h - 22);
  EXPECT_DOUBLE_EQ(s.y_mazzetto, 2 * s.centro_y - h - 10);
  EXPECT_EQ(s.fattore_laterale, fattore);
}

TEST(MisurePartita, GridPilesAndSideSpacing) {
  struct Caso {
    double larghezza_twips, larghezza_px, altezza_px;
    int tipo_gioco;
    double fattore;
  };
  for (const Caso& c :
       {Caso{15360, 1024, 768, 0, 1}, Caso{15360, 1024, 768, 2, 0.65}, Caso{24000, 1600, 900, 0, 1},
        Caso{9672, 644.8, 600, 0, 0.65}, Caso{9671, 644.8, 600, 0, 1}, Caso{9673, 644.8, 600, 0, 1},
        Caso{9672, 644.8, 600, 2, 0.65}}) {
    SCOPED_TRACE(testing::Message() << c.larghezza_twips << " twips, variant " << c.tipo_gioco);
    PiattaformaHeadless ph(1, c.larghezza_px, c.altezza_px);
    FinestraHeadless finestra(c.larghezza_twips, c.altezza_px * 15);
    Piattaforma p = ph.piattaforma();
    Contesto ctx(Piattaforma{p.superficie, p.ciclo, p.suoni, finestra, p.casuale, p.casuale_mazzo});
    ctx.s.tipo_gioco = c.tipo_gioco;
    ctx.s.scala_carte = 1;
    rapporti_finestra(ctx);
    misure_mano(ctx);
    misure_partita(ctx);
    EXPECT_DOUBLE_EQ(ctx.s.centro_x, c.larghezza_px / 2);
    EXPECT_DOUBLE_EQ(ctx.s.centro_y, c.altezza_px / 2);
    controlla_misure_partita(ctx.s, c.fattore);
  }
}

TEST(MisurePartita, SetAtTheMatchStartBeforeTheDeal) {
  for (int tipo_gioco : {0, 2}) {
    SCOPED_TRACE(tipo_gioco);
    Avvio a;
    struct FinoAllaMano : StadiDiBase {
      explicit FinoAllaMano(int t) : tipo(t) {}
      void leggi_impostazioni(Contesto& ctx) override {
        StadiDiBase::leggi_impostazioni(ctx);
        ctx.s.tipo_gioco = tipo;
      }
      void gioca_mano(Contesto&) override { throw Uscita{}; }
      int tipo;
    } stadi(tipo_gioco);
    EXPECT_THROW(avvio(a.ctx, stadi), Uscita);
    controlla_misure_partita(a.ctx.s, tipo_gioco == 2 ? 0.65 : 1);
  }
}

TEST(Main, ContinuaKeepsTheSheetNuovaPartitaRecordsAndStartsAgain) {
  Avvio a;
  StadiProva stadi;
  stadi.risposte = {false, true, false};  // Continua, Nuova Partita, Continua
  a.ctx.s.punti_coppia1 = 5;
  prova::RegistroEventi eventi;
  Iscrizione ascolto(a.ctx.eventi, eventi);
  EXPECT_THROW(avvio(a.ctx, stadi), Uscita);
  EXPECT_EQ(stadi.mani, 4);
  // Every match starts from nothing; "Continua" keeps the totals.
  EXPECT_EQ(stadi.totali, (std::vector<int>{0, 3, 0, 3}));
  EXPECT_EQ(stadi.registrate, 1);
  EXPECT_EQ(stadi.pannelli, 2);  // the match start and after "Nuova Partita"
  // The match closed is told with its totals before it is recorded.
  EXPECT_EQ(std::count(eventi.righe.begin(), eventi.righe.end(), "fine partita 6 0"), 1);
}

// Whole matches with the game's own stages: the panel answered through its
// handlers, the deck pressed, the hands played by a scripted seat 1 and the
// computer players, and a score sheet that answers from a script.
class PartitaIntera : public ::testing::Test {
 protected:
  struct Scheda {
    int punti1, punti2;
    std::string coppia1, coppia2;
  };
  // A match's answer at the panel: the option pressed (0: none), and the deck
  // the partner draw will find (empty: as shuffled).
  struct Pannello {
    int scelta;
    std::vector<int> mazzo;
  };

  // The partner draw takes the deck the test gives for that match.
  struct StadiMazzo : StadiPartita {
    void scelta_casuale(Contesto& ctx) override {
      if (!mazzo.empty()) {
        // The given ids first, then the others in ascending order.
        std::vector<int> ordine = mazzo;
        for (int id = 1; id <= NUM_CARTE; ++id)
          if (std::find(mazzo.begin(), mazzo.end(), id) == mazzo.end()) ordine.push_back(id);
        std::copy(ordine.begin(), ordine.end(), ctx.s.carte_mescolate.begin() + 1);
      }
      StadiPartita::scelta_casuale(ctx);
    }
    std::vector<int> mazzo;
  };

  PartitaIntera() : ph(3, 1280, 1024), ctx(ph.piattaforma()) {
    stadi.mostra_punteggio = [this](Contesto& c) {
      schede.push_back(
          {c.s.punti_coppia1, c.s.punti_coppia2, c.s.nomi_coppia[1], c.s.nomi_coppia[2]});
      if (risposte.empty()) throw Uscita{};
      c.s.fine_partita = risposte.front();
      risposte.erase(risposte.begin());
      c.s.punti_coppia1 = 11;  // as the sheet would have added them
    };
    stadi.registra = [this](Contesto& c) { registrate.push_back(c.s.punti_coppia1); };
    stadi.chiudi_punteggio = [this](Contesto&) { ++scaricate; };
    ph.ciclo.eventi.push_back([this] { agisci(); });
  }

  // The user, once for each time a wait needs something: one action by what
  // the table shows, then ready for the next.
  void agisci() {
    Stato& s = ctx.s;
    FinestraHeadless& f = ph.finestra;
    if (f.visibile(Controllo::ok_continua)) {
      annunci.push_back(f.testo(Controllo::ok_continua));
      f.visibile(Controllo::ok_continua, false);
    } else if (f.visibile(Controllo::partner)) {
      if (pannelli.empty()) throw Uscita{};
      credito.push_back(f.visibile(Controllo::lbl_right));
      casella.push_back(f.testo(Controllo::text5));
      const Pannello p = pannelli.front();
      pannelli.erase(pannelli.begin());
      stadi.mazzo = p.mazzo;
      if (p.scelta != 0) Option1_Click(ctx, p.scelta);
      // What the statistics chart parses into the totals while the panel is up.
      s.punti_coppia1 = 9;
      s.punti_coppia2 = 4;
      ASSERT_EQ(OKPartner_Click(ctx), "");
    } else if (s.fase == Fase::mazzo) {
      ++pressioni;
      Form_MouseDown(ctx, s.centro_x, s.centro_y);
    } else {
      FAIL() << "nothing to do";
    }
    ph.ciclo.eventi.push_back([this] { agisci(); });
  }

  PiattaformaHeadless ph;
  Contesto ctx;
  SeggioCopione umano{ctx};
  Seggi seggi{ctx, umano};
  StadiMazzo stadi;
  std::vector<Pannello> pannelli;
  std::vector<bool> risposte;  // true: "Nuova Partita"
  std::vector<Scheda> schede;
  std::vector<std::string> annunci, casella;
  std::vector<bool> credito;
  std::vector<int> registrate;
  int scaricate = 0, pressioni = 0;
};

TEST_F(PartitaIntera, RandomTwiceThenAChosenPartner) {
  pannelli = {
      {1, {21, 22, 7, 10}},  // the human gets the king, Matteo (seat 2) the 7
      {0, {7, 21, 10}},      // OK untouched: Carlo (4) the 7, Matteo (2) the king
      {4, {}},               // Carlo
  };
  risposte = {false, true, true};  // Continua, Nuova Partita, Nuova Partita
  EXPECT_THROW(avvio(ctx, stadi), Uscita);
  const Stato& s = ctx.s;

  ASSERT_EQ(annunci.size(), 2u);
  EXPECT_EQ(annunci[0], "Player-Matteo giocano in coppia\nVai alla scelta del Cartaro");
  EXPECT_EQ(annunci[1], "Matteo-Carlo giocano in coppia\nVai alla scelta del Cartaro");
  ASSERT_EQ(schede.size(), 4u);
  // Every match starts from nothing, whatever the panel left in the totals.
  const Scheda attese[] = {{0, 0, "Player-Matteo", "Maria-Carlo"},
                           {11, 0, "Player-Matteo", "Maria-Carlo"},
                           {0, 0, "Player-Maria", "Matteo-Carlo"},
                           {0, 0, "Player-Carlo", "Matteo-Maria"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(schede[i].punti1, attese[i].punti1) << i;
    EXPECT_EQ(schede[i].punti2, attese[i].punti2) << i;
    EXPECT_EQ(schede[i].coppia1, attese[i].coppia1) << i;
    EXPECT_EQ(schede[i].coppia2, attese[i].coppia2) << i;
  }
  EXPECT_EQ(s.partner, 4);
  EXPECT_EQ(registrate, (std::vector<int>{11, 11}));
  EXPECT_EQ(scaricate, 2);
  // Two presses on the deck before every hand (no tie with these decks, or more).
  EXPECT_GE(pressioni, 8);
  // The credit line until the first match starts; the box shows the name in force.
  EXPECT_EQ(credito, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(casella, (std::vector<std::string>{"Player", "Player", "Player"}));
}

TEST_F(PartitaIntera, AfterNuovaPartitaThePanelComesBack) {
  pannelli = {{2, {}}};
  risposte = {true};
  EXPECT_THROW(avvio(ctx, stadi), Uscita);  // the user leaves at the second panel
  EXPECT_TRUE(pannelli.empty());
  EXPECT_TRUE(ph.finestra.visibile(Controllo::partner));
  EXPECT_TRUE(ph.finestra.visibile(Controllo::avviso));
  EXPECT_EQ(ph.finestra.colore(Controllo::txt_adv), colori::riquadro_adv);
  EXPECT_EQ(ctx.s.nomi_coppia[1], "Player-Matteo");
  EXPECT_EQ(ctx.s.punti_coppia1, 0);
}

TEST(FormResize, ControlsAndCardRatiosFollowTheWindow) {
  PiattaformaHeadless ph(1, 1000, 800);
  Contesto ctx(ph.piattaforma());
  FinestraHeadless& f = ph.finestra;
  rapporti_finestra(ctx);  // as start-up records it
  f.sposta(Controllo::avviso, 100, 200);
  f.dimensiona(Controllo::avviso, 50, 40);

  // Minimised: nothing changes.
  f.minimizzata_ = true;
  f.ridimensiona(500 * 15, 800 * 15);
  Form_Resize(ctx);
  EXPECT_EQ(f.geometria(Controllo::avviso).left, 100);
  EXPECT_EQ(ctx.s.rapporto_x, 1000 * 15 / 15432.0);

  // Restored at half the width: only the horizontal measures halve.
  f.minimizzata_ = false;
  Form_Resize(ctx);
  const Rettangolo r = f.geometria(Controllo::avviso);
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.width, 25);
  EXPECT_EQ(r.top, 200);
  EXPECT_EQ(r.height, 40);
  EXPECT_EQ(ctx.s.rapporto_x, 500 * 15 / 15432.0);
  EXPECT_EQ(ctx.s.rapporto_y, 800 * 15 / 12360.0);
  // The same size again changes no control.
  Form_Resize(ctx);
  EXPECT_EQ(f.geometria(Controllo::avviso).left, 50);
}

}  // namespace
}  // namespace cartavolo
