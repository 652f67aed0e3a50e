// SPDX-License-Identifier: GPL-3.0-or-later
// Every match recorded as it is played, and played again from its record:
// whole matches replay line for line, a changed line is found where it is, a
// record cut short by a crash replays as far as it goes, and a damaged or
// newer record is refused whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "game/mano.h"
#include "game/registro_simulato.h"
#include "game/riproduzione.h"
#include "game/salvataggio.h"
#include "game/simulazione.h"
#include "storage/file_partita.h"
#include "storage/file_testo.h"
#include "storage/scrittore_registro.h"
#include "tests/archivio_prova.h"

namespace cartavolo {
namespace {

std::vector<std::string> righe_di(const std::string& testo) {
  std::vector<std::string> r;
  std::istringstream in(testo);
  for (std::string riga; std::getline(in, riga);) r.push_back(riga);
  return r;
}

std::string unisci(const std::vector<std::string>& righe) {
  std::string t;
  for (const std::string& r : righe) t += r + "\n";
  return t;
}

PartitaRegistrata leggi_bene(const std::string& testo) {
  std::string errore;
  const auto p = leggi_registro(testo, errore);
  EXPECT_TRUE(p) << errore;
  return p.value_or(PartitaRegistrata{});
}

// The record of one whole match, its lines, and the index of the first line
// that starts with `inizio` after line `dopo`.
struct Registro {
  CartellaProva cartella;
  std::vector<std::string> righe;
  explicit Registro(std::uint64_t seme, int variante = 0) {
    std::string testo;
    EXPECT_EQ(
        leggi_file(registra_partita_simulata(seme, variante, cartella.percorso).registro, testo),
        0);
    righe = righe_di(testo);
  }
  std::size_t trova(const std::string& inizio, std::size_t dopo = 0) const {
    for (std::size_t i = dopo; i < righe.size(); ++i)
      if (righe[i].rfind(inizio, 0) == 0) return i;
    ADD_FAILURE() << "no line starts with " << inizio;
    return 0;
  }
};

TEST(RegistroPartita, EveryMatchOfASoakReplaysLineForLine) {
  for (int variante : {0, 2}) {
    for (std::uint64_t seme = 1; seme <= 10; ++seme) {
      CartellaProva cartella;
      const RegistroSimulato partita = registra_partita_simulata(seme, variante, cartella.percorso);
      const int mani = partita.mani;
      std::string testo;
      ASSERT_EQ(leggi_file(partita.registro, testo), 0);
      const PartitaRegistrata p = leggi_bene(testo);
      ASSERT_EQ(static_cast<int>(p.mani.size()), mani);
      EXPECT_EQ(p.variante, variante);
      const EsitoReplica esito = riproduci(p);
      EXPECT_TRUE(esito.identica) << "seed " << seme << " variant " << variante << ": line "
                                  << esito.numero_riga << "\n  " << esito.registrata << "\n  "
                                  << esito.rigiocata;
      EXPECT_EQ(esito.mani, mani);
      // Each hand's plays, its end and its totals.
      const int giocate = 36 + variante * variante;
      EXPECT_GE(esito.righe, mani * (giocate + 2));
    }
  }
}

// The opponents' searches draw their seeds from the play's numbers: a match
// against them replays as exactly as one against the characters.
TEST(RegistroPartita, AMatchAgainstTheCampioniReplaysLineForLine) {
  CartellaProva cartella;
  const RegistroSimulato partita = registra_partita_simulata(12, 0, cartella.percorso, 300);
  std::string testo;
  ASSERT_EQ(leggi_file(partita.registro, testo), 0);
  EXPECT_NE(testo.find("\navversari campioni 300\n"), std::string::npos);
  const PartitaRegistrata p = leggi_bene(testo);
  EXPECT_EQ(p.iterazioni_campioni, 300);
  const EsitoReplica esito = riproduci(p);
  EXPECT_TRUE(esito.identica) << "line " << esito.numero_riga << "\n  " << esito.registrata
                              << "\n  " << esito.rigiocata;
  EXPECT_EQ(esito.mani, partita.mani);
  // Played by the characters instead, the same record no longer replays.
  PartitaRegistrata normali = p;
  normali.iterazioni_campioni = 0;
  EXPECT_FALSE(riproduci(normali).identica);
}

// A line changed by hand: the replay stops at it, or at the first line its
// change alters.
TEST(RegistroPartita, AChangedLineFailsWhereItsChangeShows) {
  const Registro r(7);
  struct Caso {
    const char* nome;
    std::size_t riga;
    std::string (*cambia)(std::string);
    bool alla_riga;  // the difference is found at this very line
  };
  auto una_carta = [](std::string riga) {
    const std::size_t p = riga.find("\"card\":") + 7;
    riga.replace(p, riga.find(',', p) - p, riga[p] == '1' && riga[p + 1] == ',' ? "2" : "1");
    return riga;
  };
  const Caso casi[] = {
      {"a computer player's card", r.trova("{\"event\":\"play\",\"n\":1,\"seat\":2"), una_carta,
       true},
      {"the totals", r.trova("totali"), [](std::string) { return std::string("totali 9 9"); },
       true},
      {"the end line", r.trova("{\"event\":\"end\""),
       [](std::string riga) { return riga.replace(riga.find("\"last\":") + 7, 1, "0"); }, true},
      {"a draw", r.trova("estratti"),
       [](std::string) { return std::string("estratti 0x1.fep-1 0x1p-8"); }, false},
  };
  for (const Caso& c : casi) {
    std::vector<std::string> righe = r.righe;
    righe[c.riga] = c.cambia(righe[c.riga]);
    ASSERT_NE(righe[c.riga], r.righe[c.riga]) << c.nome;
    const EsitoReplica esito = riproduci(leggi_bene(unisci(righe)));
    EXPECT_FALSE(esito.identica) << c.nome;
    if (c.alla_riga)
      EXPECT_EQ(esito.numero_riga, static_cast<int>(c.riga) + 1) << c.nome;
    else
      EXPECT_GT(esito.numero_riga, static_cast<int>(c.riga) + 1) << c.nome;
  }
}

// Seat 1's plays are made from the record: a card it does not hold, or a
// capture its check would refuse, is a difference, never a play.
TEST(RegistroPartita, SeatOneCannotBeMadeToPlayWhatTheHumanCouldNot) {
  const Registro r(11);
  std::size_t umano = r.trova("mano 1");
  while (r.righe[umano].find("\"seat\":1,") == std::string::npos) ++umano;
  const std::string originale = r.righe[umano];
  std::string carta_altrui = originale, presa_falsa = originale;
  const std::size_t c = carta_altrui.find("\"card\":") + 7;
  carta_altrui.replace(c, carta_altrui.find(',', c) - c, "40");
  const std::size_t t = presa_falsa.find("\"take\":[") + 8;
  presa_falsa.replace(t, presa_falsa.find(']', t) - t, "1,2,3");
  for (const std::string& cambiata : {carta_altrui, presa_falsa}) {
    if (cambiata == originale) continue;
    std::vector<std::string> righe = r.righe;
    righe[umano] = cambiata;
    const EsitoReplica esito = riproduci(leggi_bene(unisci(righe)));
    EXPECT_FALSE(esito.identica) << cambiata;
    EXPECT_EQ(esito.numero_riga, static_cast<int>(umano) + 1) << cambiata;
  }
}

// A crash between two plays leaves whole lines and maybe a piece of one.
TEST(RegistroPartita, ARecordCutShortReplaysAsFarAsItGoes) {
  const Registro r(3);
  const std::size_t seconda = r.trova("mano 2");
  for (std::size_t taglio : {seconda + 10, seconda + 3, seconda + 1}) {
    std::vector<std::string> righe(r.righe.begin(), r.righe.begin() + taglio);
    const std::string testo = unisci(righe) + r.righe[taglio].substr(0, 9);
    const EsitoReplica esito = riproduci(leggi_bene(testo));
    EXPECT_TRUE(esito.identica) << "cut at line " << taglio + 1 << ": line " << esito.numero_riga
                                << " " << esito.rigiocata;
    EXPECT_EQ(esito.mani, 2);
  }
}

TEST(RegistroPartita, ADamagedOrNewerRecordIsRefusedWhole) {
  const Registro r(5);
  struct Caso {
    std::size_t riga;
    std::string testo;
    std::string errore;
  };
  const Caso casi[] = {
      {0, "CARTAVOLO-PARTITA 3", "newer version"},
      {r.trova("avversari"), "avversari campioni 0", "line"},
      {0, "CARTAVOLO 1", "not a match record"},
      {r.trova("mazzo"), "mazzo 1 2 3", "line"},
      {r.trova("cartaio"), "cartaio 5", "line"},
      {r.trova("estratti"), "estratti 1.5", "line"},
      {r.trova("mano 2"), "mano 3", "line"},
      {r.trova("{\"event\":\"play\""), "{\"event\":\"play\",\"n\":1,\"seat\":1,\"card\":41",
       "line"},
      {r.trova("totali"), "punti 3 4", "line"},
  };
  for (const Caso& c : casi) {
    std::vector<std::string> righe = r.righe;
    righe[c.riga] = c.testo;
    std::string errore;
    EXPECT_FALSE(leggi_registro(unisci(righe), errore)) << c.testo;
    EXPECT_NE(errore.find(c.errore), std::string::npos) << c.testo << ": " << errore;
  }
}

TEST(RegistroPartita, OnlyTheNewestRecordsAreKept) {
  CartellaProva cartella;
  for (int i = 0; i < TENUTE_REGISTRI + 4; ++i)
    cartella.scrivi("partita_0_" + std::to_string(1000 + i) + ".txt", "vecchio\n");
  cartella.scrivi("appunti.txt", "non un registro\n");
  const std::string nuovo = registra_partita_simulata(2, 0, cartella.percorso).registro;
  int registri = 0;
  for (const auto& voce : std::filesystem::directory_iterator(cartella.percorso))
    registri += voce.path().filename().string().rfind("partita_", 0) == 0;
  EXPECT_EQ(registri, TENUTE_REGISTRI);
  EXPECT_TRUE(std::filesystem::exists(nuovo));
  EXPECT_FALSE(cartella.c_e("partita_0_1004.txt"));
  EXPECT_TRUE(cartella.c_e("partita_0_1005.txt"));
  EXPECT_TRUE(cartella.c_e("appunti.txt"));
}

TEST(RegistroPartita, AFolderThatCannotBeWrittenRecordsNothingAndThePlayGoesOn) {
  CartellaProva cartella;
  cartella.scrivi("file", "");
  EXPECT_EQ(registra_partita_simulata(4, 0, cartella.file("file") + "/partite").registro, "");
}

}  // namespace
}  // namespace cartavolo

namespace cartavolo {
namespace {

// Stops the program, as a kill would, once hand `mano`'s play `giocata` has
// reached the listeners before it.
struct Arresto {};
class Arrestatore : public Ascoltatore {
 public:
  Arrestatore(const Stato& s, int mano, int giocata) : s_(s), mano_(mano), giocata_(giocata) {}
  void su(const FineGiocata&) override {
    if (s_.numero_mano == mano_ && s_.giocate == giocata_) throw Arresto{};
  }

 private:
  const Stato& s_;
  int mano_, giocata_;
};

// One run of the game over the same folders: the play's draws recorded, the
// record and the saved match kept as the game keeps them.
struct Sessione {
  Sessione(std::uint64_t seme, const CartellaProva& c)
      : fonte(seme),
        sim(impostazioni(seme)),
        registro(sim.contesto().s, *estrazioni, c.file("partite")),
        salvataggio(sim.contesto(), c.file(FILE_PARTITA)) {
    Stato& s = sim.contesto().s;
    s.tipo_partita = 1;
    s.punti_vittoria = 11;
    s.partner = 3;
    s.nomi_coppia[1] = s.nomi[1] + "-" + s.nomi[3];
    s.nomi_coppia[2] = s.nomi[2] + "-" + s.nomi[4];
    salvataggio.registro = &registro;
  }
  ImpostazioniSim impostazioni(std::uint64_t seme) {
    ImpostazioniSim imp;
    auto r = std::make_unique<CasualeRegistrato>(fonte);
    estrazioni = r.get();
    imp.estrazioni = std::move(r);
    imp.casuale_mazzo = std::make_unique<CasualeSeme>(seme * 31);
    return imp;
  }
  void fino_alla_fine() {
    bool decisa = false;
    while (!decisa) decisa = sim.mano_della_partita().decisa;
  }

  CasualeSeme fonte;
  CasualeRegistrato* estrazioni = nullptr;
  Simulazione sim;
  ScrittoreRegistro registro;
  Salvataggio salvataggio;
};

// A match stopped in its second hand and put back by a new run goes on in
// the same record, which then replays whole. Stopped between the record and
// the saved match, the record held one play more than the saved match: that
// play is cut away, since the resumed game plays it afresh.
TEST(RegistroPartita, AResumedMatchGoesOnInItsRecordAndReplaysWhole) {
  for (bool tra_registro_e_salvataggio : {false, true}) {
    SCOPED_TRACE(tra_registro_e_salvataggio ? "stopped before the save" : "stopped after it");
    CartellaProva cartella;
    std::string nome;
    {
      Sessione prima(21, cartella);
      Contesto& ctx = prima.sim.contesto();
      Arrestatore arresto(ctx.s, 2, 17);
      Iscrizione r(ctx.eventi, prima.registro);
      std::optional<Iscrizione> a;
      if (tra_registro_e_salvataggio) a.emplace(ctx.eventi, arresto);
      Iscrizione s(ctx.eventi, prima.salvataggio);
      std::optional<Iscrizione> b;
      if (!tra_registro_e_salvataggio) b.emplace(ctx.eventi, arresto);
      EXPECT_THROW(prima.fino_alla_fine(), Arresto);
      nome = prima.registro.percorso();
    }
    Sessione seconda(99, cartella);
    Contesto& ctx = seconda.sim.contesto();
    Iscrizione r(ctx.eventi, seconda.registro);
    Iscrizione s(ctx.eventi, seconda.salvataggio);
    const auto salvata = carica_partita(cartella.file(FILE_PARTITA));
    ASSERT_TRUE(salvata);
    EXPECT_EQ(salvata->giocate, tra_registro_e_salvataggio ? 16 : 17);
    ASSERT_EQ(seconda.salvataggio.rimetti_partita(*salvata), Ripresa::mano);
    EXPECT_EQ(seconda.registro.percorso(), nome);
    Gioco_Ripreso(ctx, seconda.salvataggio.carte_scopa());
    if (!seconda.sim.segna_mano().decisa) seconda.fino_alla_fine();

    std::string testo;
    ASSERT_EQ(leggi_file(nome, testo), 0);
    const PartitaRegistrata p = leggi_bene(testo);
    const EsitoReplica esito = riproduci(p);
    EXPECT_TRUE(esito.identica) << "line " << esito.numero_riga << "\n  " << esito.registrata
                                << "\n  " << esito.rigiocata;
    EXPECT_EQ(esito.mani, ctx.s.numero_mano);
    // The hand stopped in has each of its plays once.
    EXPECT_EQ(p.mani.at(1).righe.size(), 36u + 2u);
  }
}

}  // namespace
}  // namespace cartavolo
