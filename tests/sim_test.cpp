// SPDX-License-Identifier: GPL-3.0-or-later
// cartavolo-sim as a user runs it: its errors, its determinism and a trace
// whose first plays are worked out by hand.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/registro_simulato.h"
#include "storage/file_testo.h"

namespace {

struct Esito {
  int stato = -1;
  std::string uscita;
  std::string errori;
};

// A scratch file of this test's own: ctest runs the tests in parallel.
std::string file_della_prova(const std::string& nome) {
  return ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
         "_" + nome;
}

Esito esegui(const std::string& argomenti) {
  const std::string errori = file_della_prova("errori.txt");
  const std::string comando = std::string(CARTAVOLO_SIM) + " " + argomenti + " 2>" + errori;
  Esito e;
  FILE* p = popen(comando.c_str(), "r");
  std::array<char, 4096> buf;
  for (std::size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;)
    e.uscita.append(buf.data(), n);
  const int st = pclose(p);
  e.stato = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::ifstream in(errori);
  e.errori.assign(std::istreambuf_iterator<char>(in), {});
  return e;
}

std::vector<std::string> righe(const std::string& testo) {
  std::vector<std::string> r;
  std::stringstream ss(testo);
  for (std::string riga; std::getline(ss, riga);) r.push_back(riga);
  return r;
}

// Kings to the table; coins 1..9 to seat 2, cups to seat 3, batons to 4, swords to 1.
std::string mazzo_ordinato() {
  std::string m = "10,20,30,40";
  for (int seme = 0; seme < 4; ++seme)
    for (int r = 1; r <= 9; ++r) m += "," + std::to_string(seme * 10 + r);
  return m;
}

std::string file_estrazioni(const std::vector<double>& prime, int altre) {
  const std::string percorso = file_della_prova("estrazioni.txt");
  std::ofstream out(percorso);
  for (double x : prime) out << x << "\n";
  double x = 0.3;
  for (int i = 0; i < altre; ++i) {
    x = x * 3.9 * (1 - x);  // any spread of numbers in (0, 1)
    out << x << "\n";
  }
  return percorso;
}

TEST(Simulatore, RejectsABadDeckWithOneLineAndStatus2) {
  for (const std::string& mazzo :
       {std::string("1,2,3"), mazzo_ordinato() + ",1", "1" + mazzo_ordinato().substr(2),
        "0" + mazzo_ordinato().substr(2)}) {
    const Esito e = esegui("--deck " + mazzo);
    EXPECT_EQ(e.stato, 2) << mazzo;
    EXPECT_EQ(righe(e.errori).size(), 1u) << e.errori;
    EXPECT_TRUE(e.uscita.empty());
  }
}

TEST(Simulatore, RunningOutOfDrawsIsStatus2) {
  // Matteo opens on four kings with nothing to take: he needs a random card.
  const Esito e = esegui("--deck " + mazzo_ordinato() + " --draws " + file_estrazioni({}, 0));
  EXPECT_EQ(e.stato, 2);
  EXPECT_EQ(righe(e.errori).size(), 1u) << e.errori;
}

// The trace of one hand of the ordered deck with draws worked out below.
std::vector<std::string> traccia_ordinata(const std::string& altro) {
  const std::string estrazioni = file_estrazioni({0.5, 0, 0, 0, 0, 0, 0, 0.99, 0.99}, 400);
  const Esito e =
      esegui("--deck " + mazzo_ordinato() + " --draws " + estrazioni + " --trace" + altro);
  EXPECT_EQ(e.stato, 0) << e.errori;
  return righe(e.uscita);
}

TEST(Simulatore, TraceOfAFixedDeckAndDraws) {
  // 1. Matteo: nothing to take, random slot Int(9 x 0.5 + 1) = 5, the 5 of
  //    coins, laid at row Int(3 x 0 + 1) = 1, column 1.
  // 2. Maria: her 5 of cups takes it by equal rank (45 - 5 leaves 40: safe).
  // 3. Carlo: nothing to take; fives are the best covered rank (his own and two
  //    played): the 5 of batons is laid at (1, 1) again.
  // 4. Seat 1: the ace of swords takes nothing; (1, 1) is taken, so (4, 3).
  const auto r = traccia_ordinata("");
  ASSERT_EQ(r.size(), 37u);
  EXPECT_EQ(
      r[0],
      R"({"event":"play","n":1,"seat":2,"card":5,"slot":5,"take":[],"place":[1,1],"sweep":false})");
  EXPECT_EQ(
      r[1],
      R"({"event":"play","n":2,"seat":3,"card":15,"slot":5,"take":[5],"place":null,"sweep":false})");
  EXPECT_EQ(
      r[2],
      R"({"event":"play","n":3,"seat":4,"card":25,"slot":5,"take":[],"place":[1,1],"sweep":false})");
  EXPECT_EQ(
      r[3],
      R"({"event":"play","n":4,"seat":1,"card":31,"slot":1,"take":[],"place":[4,3],"sweep":false})");
  EXPECT_EQ(r[36].rfind(R"({"event":"end","last":)", 0), 0u) << r[36];
}

TEST(Simulatore, ASeat1ThatFollowsTheHint) {
  // The same three plays as above; then the hint, Carlo's logic, takes the 5
  // of batons with seat 1's own five (the kings left add up past 10: safe),
  // where the script lays its ace.
  const auto copione = traccia_ordinata("");
  const auto r = traccia_ordinata(" --seat1 hint");
  ASSERT_EQ(r.size(), 37u);
  ASSERT_EQ(copione.size(), 37u);
  EXPECT_TRUE(std::equal(r.begin(), r.begin() + 3, copione.begin()));
  EXPECT_EQ(
      r[3],
      R"({"event":"play","n":4,"seat":1,"card":35,"slot":5,"take":[25],"place":null,"sweep":false})");

  const Esito a = esegui("--seed 4 --trace --seat1 hint --hint-character Matteo");
  const Esito b = esegui("--seed 4 --trace --seat1 hint --hint-character Matteo");
  ASSERT_EQ(a.stato, 0) << a.errori;
  EXPECT_EQ(a.uscita, b.uscita);
  for (const char* sbagliato : {"--seat1 human", "--hint-character Giulia"}) {
    const Esito no = esegui(sbagliato);
    EXPECT_EQ(no.stato, 2) << sbagliato;
    EXPECT_EQ(righe(no.errori).size(), 1u) << no.errori;
  }
}

TEST(Simulatore, CampioneSeatsSearchAndReplayForTheSameSeed) {
  const std::string campioni = "--seed 4 --trace --opponents campione --partner campione --iterations 50";
  const Esito a = esegui(campioni);
  const Esito b = esegui(campioni);
  ASSERT_EQ(a.stato, 0) << a.errori;
  EXPECT_EQ(a.uscita, b.uscita);
  EXPECT_EQ(righe(a.uscita).size(), 37u);
  // The search plays otherwise than the characters on the same deal.
  EXPECT_NE(a.uscita, esegui("--seed 4 --trace").uscita);
  for (const char* sbagliato : {"--opponents best", "--partner", "--iterations 0"}) {
    const Esito no = esegui(sbagliato);
    EXPECT_EQ(no.stato, 2) << sbagliato;
    EXPECT_EQ(righe(no.errori).size(), 1u) << no.errori;
  }
}

TEST(Simulatore, ASeedReproducesTheGameAndHandsPrintFigures) {
  const Esito a = esegui("--seed 9 --trace --variant 2 --dealer 3");
  const Esito b = esegui("--seed 9 --trace --variant 2 --dealer 3");
  ASSERT_EQ(a.stato, 0);
  EXPECT_EQ(a.uscita, b.uscita);
  EXPECT_EQ(righe(a.uscita).size(), 41u);

  const Esito mani = esegui("--seed 9 --hands 20 --names Carlo,Giulia,Matteo");
  ASSERT_EQ(mani.stato, 0) << mani.errori;
  const auto r = righe(mani.uscita);
  EXPECT_EQ(r[0], "hands 20");
  EXPECT_EQ(r[1], "plays 720");
}

}  // namespace

namespace cartavolo {
namespace {

// --replay as a user runs it on a record the game wrote: 0 when every line
// comes again, 1 with the first that differs, 2 for a record it cannot read.
TEST(Simulatore, ReplayGivesItsVerdictInItsStatus) {
  const std::string cartella = file_della_prova("partite");
  const std::string registro = registra_partita_simulata(9, 0, cartella).registro;
  ASSERT_FALSE(registro.empty());
  Esito e = esegui("--replay " + registro);
  EXPECT_EQ(e.stato, 0) << e.uscita << e.errori;
  EXPECT_EQ(e.uscita.rfind("identical: ", 0), 0u) << e.uscita;

  std::string testo;
  ASSERT_EQ(leggi_file(registro, testo), 0);
  const std::size_t totali = testo.find("totali ");
  const std::size_t numero = static_cast<std::size_t>(
      std::count(testo.begin(), testo.begin() + static_cast<long>(totali), '\n') + 1);
  std::string cambiato = testo;
  cambiato.replace(totali, 8, "totali 9");
  ASSERT_EQ(sostituisci_file(registro, cambiato), 0);
  e = esegui("--replay " + registro);
  EXPECT_EQ(e.stato, 1);
  EXPECT_EQ(righe(e.uscita).at(0), "line " + std::to_string(numero) + " differs") << e.uscita;

  ASSERT_EQ(sostituisci_file(registro, "CARTAVOLO-PARTITA 99\n"), 0);
  e = esegui("--replay " + registro);
  EXPECT_EQ(e.stato, 2);
  EXPECT_EQ(righe(e.errori).size(), 1u) << e.errori;
  std::filesystem::remove_all(cartella);
}

}  // namespace
}  // namespace cartavolo
