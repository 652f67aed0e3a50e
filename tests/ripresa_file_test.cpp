// SPDX-License-Identifier: GPL-3.0-or-later
// The saved match at start-up: a damaged file or one of a later version is
// moved aside with one line said, and nothing is asked; a good one is offered
// before the panel, put back on Sì and removed on No, and the match loop goes
// on from where it stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/partita.h"
#include "game/seggi.h"
#include "game/seggio_copione.h"
#include "game/stadi_di_base.h"
#include "model/avvisi.h"
#include "model/testi.h"
#include "storage/file_partita.h"
#include "tests/archivio_prova.h"
#include "tests/foglio_registro.h"
#include "tests/partita_simulata.h"

namespace cartavolo {
namespace {

struct Basta {};

// Stops the hand in play after `n` more plays: what is on disk then is the
// match after the last of them.
class Ferma : public Ascoltatore {
 public:
  explicit Ferma(int n) : resta_(n) {}
  void su(const FineGiocata&) override {
    if (--resta_ == 0) throw Basta{};
  }

 private:
  int resta_;
};

// The file a match leaves when the program dies `giocate` plays into its
// second hand (0: after "Continua" on the first); `foglio` gets the sheet.
std::string file_interrotto(const CartellaProva& cartella, int giocate,
                            FoglioPunteggio* foglio = nullptr) {
  prova::PartitaSimulata p(0, 5, cartella.file(FILE_PARTITA));
  std::optional<FoglioInAscolto> sul_foglio;
  if (foglio) p.ctx().eventi.aggiungi(sul_foglio.emplace(*foglio));
  p.gioca_mano();
  if (giocate > 0) {
    Ferma ferma(giocate);
    Iscrizione i(p.ctx().eventi, ferma);
    EXPECT_THROW(p.gioca_mano(), Basta);
  }
  return cartella.leggi(FILE_PARTITA);
}

// What avvisa says, one entry a line.
struct Avvisi {
  Avvisi() {
    dirigi_avvisi([this](Argomento, std::string_view t) { righe.emplace_back(t); });
  }
  ~Avvisi() { dirigi_avvisi(nullptr); }
  std::vector<std::string> righe;
};

std::string sostituisci(std::string t, const std::string& da, const std::string& a) {
  const std::size_t i = t.find(da);
  EXPECT_NE(i, std::string::npos) << da;
  if (i != std::string::npos) t.replace(i, da.size(), a);
  return t;
}

TEST(RipresaFile, DamagedOrNewerFilesAreMovedAsideUnaskedWithOneLine) {
  CartellaProva cartella;
  const std::string buono = file_interrotto(cartella, 9);
  PartitaSalvata p;
  std::string motivo;
  ASSERT_EQ(leggi_partita(buono, p, motivo), EsitoLettura::letta) << motivo;
  // Whole files whose check line matches, with values that make no match.
  auto non_giocato = [&p](int seggio) {
    int slot = 1;
    while (p.mani(slot, seggio) > GIOCATA) ++slot;
    return slot;
  };
  PartitaSalvata doppia = p;
  doppia.mani(non_giocato(2), 2) = p.mani(non_giocato(3), 3);
  PartitaSalvata senza_riga = p;
  senza_riga.righe.clear();
  PartitaSalvata scope = p;
  scope.carte_scopa[1].push_back(7);

  struct Caso {
    const char* nome;
    std::string byte;
    EsitoLettura esito;
  };
  const std::string riga_mano = buono.substr(buono.find("mano1 "), 9);
  const Caso casi[] = {
      {"a card changed", sostituisci(buono, riga_mano, riga_mano.substr(0, 8) + "9"),
       EsitoLettura::guasta},
      {"cut in half", buono.substr(0, buono.size() / 2), EsitoLettura::guasta},
      {"no check line", buono.substr(0, buono.rfind("controllo")), EsitoLettura::guasta},
      {"empty", "", EsitoLettura::guasta},
      {"not ours", "Velocita=20\r\n", EsitoLettura::guasta},
      {"a card twice", scrivi_partita(doppia), EsitoLettura::guasta},
      {"rows missing", scrivi_partita(senza_riga), EsitoLettura::guasta},
      {"a sweep uncounted", scrivi_partita(scope), EsitoLettura::guasta},
      {"a later version",
       sostituisci(buono, "cartavolo-partita 1\n", "cartavolo-partita 2\nnuovo 1\n"),
       EsitoLettura::piu_nuova},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    PartitaSalvata letta;
    EXPECT_EQ(leggi_partita(c.byte, letta, motivo), c.esito);
    EXPECT_EQ(letta, PartitaSalvata{}) << "half-read";

    cartella.scrivi(FILE_PARTITA, c.byte);
    prova::PartitaSimulata gioco(0, 1, cartella.file(FILE_PARTITA));
    FinestraHeadless& finestra = dynamic_cast<FinestraHeadless&>(gioco.ctx().p.finestra);
    const Stato prima = gioco.ctx().s;
    Avvisi avvisi;
    EXPECT_EQ(gioco.salvataggio.offri(), Ripresa::nessuna);
    EXPECT_TRUE(finestra.domande.empty());
    ASSERT_EQ(avvisi.righe.size(), 1u);
    EXPECT_NE(avvisi.righe[0].find(FILE_PARTITA + std::string(SUFFISSO_GUASTO)), std::string::npos)
        << avvisi.righe[0];
    EXPECT_FALSE(cartella.c_e(FILE_PARTITA));
    EXPECT_EQ(cartella.leggi(FILE_PARTITA + std::string(SUFFISSO_GUASTO)), c.byte);
    EXPECT_EQ(fotografa(gioco.ctx().s, Momento::giocata), fotografa(prima, Momento::giocata));
  }
}

TEST(RipresaFile, TheQuestionPutsTheMatchBackOnSiWithTheSheetAndRemovesItOnNo) {
  for (bool si : {true, false}) {
    CartellaProva cartella;
    FoglioRegistro prima;
    const std::string byte = file_interrotto(cartella, 5, &prima);
    PartitaSalvata attesa;
    std::string motivo;
    ASSERT_EQ(leggi_partita(byte, attesa, motivo), EsitoLettura::letta);
    prova::PartitaSimulata gioco(0, 1, cartella.file(FILE_PARTITA));
    FoglioRegistro dopo;
    Salvataggio salvataggio(gioco.ctx(), cartella.file(FILE_PARTITA), &dopo);
    FinestraHeadless& finestra = dynamic_cast<FinestraHeadless&>(gioco.ctx().p.finestra);
    finestra.risposta_si = si;
    EXPECT_EQ(salvataggio.offri(), si ? Ripresa::mano : Ripresa::nessuna);
    EXPECT_EQ(finestra.domande, std::vector<std::string>{testi::DOMANDA_RIPRESA});
    if (si) {
      EXPECT_EQ(salvataggio.partita(Momento::giocata), attesa);
      // The sheet has the first hand's row, headers and totals back, unseen.
      ASSERT_EQ(dopo.righe.size(), 1u);
      EXPECT_EQ(dopo.righe[0].coppia1, prima.righe[0].coppia1);
      EXPECT_EQ(dopo.righe[0].coppia2, prima.righe[0].coppia2);
      EXPECT_EQ(dopo.intestazione, prima.intestazione);
      EXPECT_EQ(dopo.totale1.testo, prima.totale1.testo);
      EXPECT_EQ(dopo.totale2.testo, prima.totale2.testo);
      EXPECT_EQ(dopo.totale1.colore, prima.totale1.colore);
      EXPECT_EQ(std::count(dopo.chiamate.begin(), dopo.chiamate.end(), "mostra"), 0);
      EXPECT_TRUE(cartella.c_e(FILE_PARTITA)) << "kept until the match moves on";
    } else {
      EXPECT_FALSE(cartella.c_e(FILE_PARTITA));
    }
  }
}

// The match loop on the headless platform with the scripted human, its score
// step told by the test; the panel counted.
class StadiRipresa : public StadiDiBase {
 public:
  void pannello_partner(Contesto& ctx) override {
    ++pannelli;
    StadiDiBase::pannello_partner(ctx);
  }
  void punteggio(Contesto& ctx) override { al_punteggio(ctx); }
  std::function<void(Contesto&)> al_punteggio;
  int pannelli = 0;
};

struct Gioco {
  explicit Gioco(const std::string& percorso)
      : ph(1, 1280, 1024), ctx(ph.piattaforma()), salvataggio(ctx, percorso) {
    stadi.salvataggio = &salvataggio;
  }
  PiattaformaHeadless ph;
  Contesto ctx;
  SeggioCopione umano{ctx};
  Seggi seggi{ctx, umano};
  StadiRipresa stadi;
  Salvataggio salvataggio;
  Iscrizione iscrizione{ctx.eventi, salvataggio};
};

TEST(RipresaFile, StartUpGoesOnFromTheSavedPlayOrTheNextHandWithoutThePanel) {
  for (int giocate : {11, 0}) {
    SCOPED_TRACE(giocate);
    CartellaProva cartella;
    PartitaSalvata salvata;
    std::string motivo;
    ASSERT_EQ(leggi_partita(file_interrotto(cartella, giocate), salvata, motivo),
              EsitoLettura::letta);
    Gioco g(cartella.file(FILE_PARTITA));
    std::vector<int> giocate_viste;
    struct Conta : Ascoltatore {
      explicit Conta(std::vector<int>& v, const Stato& s) : v(v), s(s) {}
      void su(const FineGiocata&) override { v.push_back(s.giocate); }
      std::vector<int>& v;
      const Stato& s;
    } conta(giocate_viste, g.ctx.s);
    Iscrizione i(g.ctx.eventi, conta);
    g.stadi.al_punteggio = [&](Contesto& ctx) {
      const Stato& s = ctx.s;
      EXPECT_EQ(s.numero_mano, 2);
      EXPECT_EQ(s.giocate, s.giocate_per_mano());
      EXPECT_EQ(s.nomi, salvata.nomi);
      EXPECT_EQ(s.punti_coppia1, salvata.punti_coppia1);
      EXPECT_EQ(s.punti_coppia2, salvata.punti_coppia2);
      throw Uscita{};
    };
    EXPECT_THROW(avvio(g.ctx, g.stadi), Uscita);
    EXPECT_EQ(g.stadi.pannelli, 0);
    ASSERT_FALSE(giocate_viste.empty());
    // The resumed hand's plays take up after the saved one; the next hand's start from one.
    EXPECT_EQ(giocate_viste.front(), giocate + 1);
    EXPECT_EQ(giocate_viste.back(), 36);
  }
}

}  // namespace
}  // namespace cartavolo
