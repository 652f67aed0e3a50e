// SPDX-License-Identifier: GPL-3.0-or-later
// The music menu and the completion handler, on a folder of the test's own
// and a player that records what it is asked to do.
#include "ui/musica.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "model/avvisi.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"

namespace cartavolo {
namespace {

namespace fs = std::filesystem;

// Fake player that records what it is asked to do. Each `apri` is counted in `aperture`, and only
// the file name is kept, without its folder. A name listed in `rotti` fails to open, and a failed
// open leaves `aperto` empty.
class LettoreFinto : public LettoreMusica {
 public:
  bool apri(const std::string& file) override {
    ++aperture;
    const std::string nome = fs::path(file).filename().string();
    // A broken name leaves `aperto` empty, so the following `suona` returns false and records
    // nothing in `suonati`.
    aperto = rotti.count(nome) ? "" : nome;
    return !aperto.empty();
  }
  bool suona() override {
    if (aperto.empty()) return false;
    suonati.push_back(aperto);
    return true;
  }
  // Clearing `aperto` makes any later `suona` fail, which is how the tests see that the player was
  // closed.
  void chiudi() override { aperto.clear(); }
  // The song that plays ends by itself.
  void fine() { al_termine(FINE_NATURALE); }

  std::string aperto;
  // One entry per successful `suona`, so a song played again by repetition appears again.
  std::vector<std::string> suonati;
  std::set<std::string> rotti;
  // Counts every open attempt, failed or not: a repeated song shows 1, and a folder of three
  // broken songs shows 3.
  int aperture = 0;
};

// Fake menu that keeps the captions and check marks Musica sets. Marks are indexed by song number
// from 1, so slot 0 is never a song.
class MenuFinto : public MenuMusica {
 public:
  void canzoni(const std::vector<std::string>& d) override {
    didascalie = d;
    // The extra slot lets song i use `spunte[i]`, and `at` throws on any other index, so a wrong
    // song number fails the test. Each new list also clears every mark.
    spunte.assign(d.size() + 1, false);
  }
  void spunta_canzone(int i, bool si) override { spunte.at(i) = si; }
  void spunta_nessuna(bool si) override { nessuna = si; }
  void spunta_sequenziale(bool si) override { sequenziale = si; }
  bool sequenziale_spuntata() const override { return sequenziale; }
  void abilita_sequenziale(bool si) override { sequenziale_abilitata = si; }

  // The songs that carry the check mark.
  std::vector<int> spuntate() const {
    std::vector<int> v;
    // Starts at 1 because slot 0 stands for no song.
    for (std::size_t i = 1; i < spunte.size(); ++i)
      if (spunte[i]) v.push_back(static_cast<int>(i));
    return v;
  }

  std::vector<std::string> didascalie;
  std::vector<bool> spunte;
  // Starts enabled so a test can see Musica turn the sequence item off.
  bool nessuna = false, sequenziale = false, sequenziale_abilitata = true;
};

// Size matters: the listing test expects a 10-byte file and a 5 MiB file to be left out, while 100
// bytes is kept.
void scrivi_file(const fs::path& p, std::size_t byte) {
  std::ofstream(p, std::ios::binary) << std::string(byte, 'M');
}

class CartellaProva : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep runs and tests apart, and the `remove_all` first clears
    // anything left from an earlier run.
    cartella = fs::temp_directory_path() /
               ("cartavolo_musica_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(cartella);
    fs::create_directories(cartella);
  }
  void TearDown() override { fs::remove_all(cartella); }
  // Songs canzone01.mid .. canzoneNN.mid.
  void brani(int n) {
    for (int i = 1; i <= n; ++i) scrivi_file(cartella / nome(i), 100);
  }
  static std::string nome(int i) {
    // Zero padding to two digits makes name order match number order, so canzone02 sorts before
    // canzone10.
    return "canzone" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".mid";
  }
  fs::path cartella;
};

class MusicaTest : public CartellaProva {
 protected:
  // Order matters: the songs exist before `riempi_menu` reads the folder, and the random list is
  // placed on the platform before the context is built from it.
  void prepara(int n, std::vector<double> casuali = {0.5}) {
    brani(n);
    ph.casuale = std::make_unique<CasualeLista>(std::move(casuali));
    ctx = std::make_unique<Contesto>(ph.piattaforma());
    musica = std::make_unique<Musica>(*ctx, lettore, menu);
    // Records the setting at every save request, so tests see both what was saved and how many
    // times.
    musica->scrivi_impostazioni = [this] { scritti.push_back(ctx->s.musica); };
    musica->riempi_menu(cartella.string());
  }
  // As the tests use it: 0 is no music, a song number plays that song, and MUSICA_SEQUENZIALE is
  // the sequence.
  int& valore() { return ctx->s.musica; }

  PiattaformaHeadless ph;
  LettoreFinto lettore;
  MenuFinto menu;
  std::unique_ptr<Contesto> ctx;
  std::unique_ptr<Musica> musica;
  std::vector<int> scritti;  // musica at every settings write
};

// Kept are regular `.mid` files, and links to them. Dropped are upper-case `.MID`, `.midi`, a
// trailing `.bak`, a bare `.mid`, files too small or too large, a folder, a FIFO and a link to a
// FIFO. Captions drop the extension.
TEST_F(CartellaProva, OnlyRegularMidFilesInNameOrderIgnoringCase) {
  for (const char* n : {"b.mid", "a.mid", "A.mid", "R&B.mid", "Zeta.mid", "c.MID", "x.midi",
                        "a.mid.bak", ".mid", "nota.txt"})
    scrivi_file(cartella / n, 100);
  scrivi_file(cartella / "corto.mid", 10);
  scrivi_file(cartella / "enorme.mid", 5u << 20);
  fs::create_directory(cartella / "cartella.mid");
  ASSERT_EQ(::mkfifo((cartella / "tubo.mid").c_str(), 0600), 0);
  fs::create_symlink(cartella / "b.mid", cartella / "legame.mid");
  fs::create_symlink(cartella / "tubo.mid", cartella / "legame_tubo.mid");

  std::vector<std::string> nomi, didascalie;
  for (const Brano& b : elenca_brani(cartella.string())) {
    nomi.push_back(b.file);
    didascalie.push_back(b.didascalia);
  }
  // Case is ignored when sorting, and "A" comes before "a" when two names differ only in case.
  EXPECT_EQ(nomi, (std::vector<std::string>{"A.mid", "a.mid", "b.mid", "legame.mid", "R&B.mid",
                                            "Zeta.mid"}));
  EXPECT_EQ(didascalie, (std::vector<std::string>{"A", "a", "b", "legame", "R&B", "Zeta"}));
}

TEST_F(CartellaProva, AtMostSeventeenSongsAndNoneWithoutAFolder) {
  brani(20);
  const std::vector<Brano> b = elenca_brani(cartella.string());
  ASSERT_EQ(b.size(), 17u);
  EXPECT_EQ(b.back().file, nome(17));
  EXPECT_TRUE(elenca_brani((cartella / "manca").string()).empty());
}

// One save of MUSICA_SEQUENZIALE, then each natural end moves to the next song, 3 wrapping to 1,
// without saving again. Six plays result: the click plus five ends.
TEST_F(MusicaTest, TheSequenceWrapsFromTheLastSongToTheFirstWithTheCheckMark) {
  prepara(3);
  musica->all_Click();
  EXPECT_EQ(scritti, std::vector<int>{MUSICA_SEQUENZIALE});
  EXPECT_TRUE(menu.sequenziale);
  for (int atteso : {1, 2, 3, 1, 2}) {
    EXPECT_EQ(valore(), atteso);
    EXPECT_EQ(lettore.suonati.back(), nome(atteso));
    EXPECT_EQ(menu.spuntate(), std::vector<int>{atteso});
    lettore.fine();
  }
  EXPECT_EQ(lettore.suonati.size(), 6u);
  EXPECT_EQ(scritti.size(), 1u);
}

TEST_F(MusicaTest, SeventeenSongsWrapFromSeventeenToOne) {
  prepara(20);
  ASSERT_EQ(menu.didascalie.size(), 17u);
  musica->all_Click();
  for (int i = 1; i < 17; ++i) lettore.fine();
  EXPECT_EQ(valore(), 17);
  EXPECT_EQ(menu.spuntate(), std::vector<int>{17});
  lettore.fine();
  EXPECT_EQ(valore(), 1);
  EXPECT_EQ(lettore.suonati.back(), nome(1));
  EXPECT_EQ(menu.spuntate(), std::vector<int>{1});
}

TEST_F(MusicaTest, OnlyANaturalEndMovesTheMusicOn) {
  prepara(3);
  musica->all_Click();
  // Only FINE_NATURALE, the value `fine` sends, advances. The results 0, 2, 4 and FINE_FALLITA
  // leave song 1 as the only play.
  for (int risultato : {0, 2, 4, FINE_FALLITA}) lettore.al_termine(risultato);
  EXPECT_EQ(lettore.suonati, std::vector<std::string>{nome(1)});
  EXPECT_EQ(valore(), 1);
}

// The click plus two ends gives three plays from a single open: the song is restarted, not
// reopened.
TEST_F(MusicaTest, AChosenSongRepeatsFromItsStart) {
  prepara(3);
  musica->canzoni_Click(2);
  EXPECT_EQ(scritti, std::vector<int>{2});
  lettore.fine();
  lettore.fine();
  EXPECT_EQ(lettore.suonati, (std::vector<std::string>{nome(2), nome(2), nome(2)}));
  EXPECT_EQ(lettore.aperture, 1);
  EXPECT_EQ(menu.spuntate(), std::vector<int>{2});
  EXPECT_FALSE(menu.nessuna || menu.sequenziale);
  EXPECT_EQ(valore(), 2);
}

TEST_F(MusicaTest, NessunaClosesThePlayerAndALaterEndPlaysNothing) {
  prepara(3);
  musica->all_Click();
  musica->nomusic_Click();
  EXPECT_TRUE(lettore.aperto.empty());
  EXPECT_TRUE(menu.nessuna);
  EXPECT_FALSE(menu.sequenziale);
  EXPECT_TRUE(menu.spuntate().empty());
  EXPECT_EQ(scritti, (std::vector<int>{MUSICA_SEQUENZIALE, 0}));
  lettore.fine();
  EXPECT_EQ(lettore.suonati.size(), 1u);
  EXPECT_EQ(valore(), 0);
}

// A saved sequence starts at song 1 and nothing is written back.
TEST_F(MusicaTest, StartUpWithTheSequenceSavedPlaysSongOne) {
  prepara(4);
  valore() = MUSICA_SEQUENZIALE;
  musica->avvia();
  EXPECT_TRUE(menu.sequenziale);
  EXPECT_EQ(menu.spuntate(), std::vector<int>{1});
  EXPECT_EQ(lettore.suonati, std::vector<std::string>{nome(1)});
  EXPECT_EQ(valore(), 1);
  EXPECT_TRUE(scritti.empty());
}

TEST_F(MusicaTest, StartUpWithOneSongSavedPlaysARandomOne) {
  struct Caso {
    double r;
    int brano;
  };
  // With 6 songs the pick matches floor(r·6)+1: 0.45 gives 2.7, so song 3, and 0.999 gives song 6.
  // The saved value becomes 0.
  for (const Caso& c : {Caso{0.0, 1}, Caso{0.45, 3}, Caso{0.999, 6}}) {
    SCOPED_TRACE(c.r);
    // Each case reuses the fixture's fakes, so they and the folder are reset before `prepara`
    // builds a new Musica.
    lettore = LettoreFinto{};
    menu = MenuFinto{};
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    prepara(6, {c.r});
    valore() = 5;
    musica->avvia();
    EXPECT_EQ(lettore.suonati, std::vector<std::string>{nome(c.brano)});
    EXPECT_EQ(menu.spuntate(), std::vector<int>{c.brano});
    EXPECT_FALSE(menu.nessuna || menu.sequenziale);
    EXPECT_EQ(valore(), 0);
  }
}

TEST_F(MusicaTest, StartUpWithoutMusicMarksNessuna) {
  prepara(3);
  musica->avvia();
  EXPECT_TRUE(menu.nessuna);
  EXPECT_TRUE(lettore.suonati.empty());
}

// With no songs the sequence item is disabled, a saved sequence falls back to 0, and neither click
// opens anything.
TEST_F(MusicaTest, WithoutSongsThereIsNoSequenceAndNothingPlays) {
  prepara(0);
  EXPECT_FALSE(menu.sequenziale_abilitata);
  valore() = MUSICA_SEQUENZIALE;
  musica->avvia();
  EXPECT_TRUE(menu.nessuna);
  EXPECT_FALSE(menu.sequenziale);
  EXPECT_EQ(valore(), 0);
  musica->all_Click();
  musica->canzoni_Click(1);
  lettore.fine();
  EXPECT_EQ(lettore.aperture, 0);
  EXPECT_TRUE(lettore.suonati.empty());
}

// A missing folder is said, under music; an empty one is no news.
TEST_F(MusicaTest, AMissingFolderIsReportedUnderMusica) {
  std::vector<std::pair<Argomento, std::string>> avvisi;
  // The handler captures a local vector, so routing is reset to empty before the vector goes out
  // of scope.
  dirigi_avvisi([&avvisi](Argomento a, std::string_view t) { avvisi.emplace_back(a, t); });
  prepara(0);
  const std::string manca = (cartella / "manca").string();
  musica->riempi_menu(manca);
  dirigi_avvisi({});
  const std::vector<std::pair<Argomento, std::string>> attesi = {
      {Argomento::musica, "no music folder " + manca}};
  EXPECT_EQ(avvisi, attesi);
  EXPECT_FALSE(menu.sequenziale_abilitata);
}

// In sequence, songs 2 and 3 fail to open and are passed over, and the mark lands on 4.
TEST_F(MusicaTest, TheSequencePassesOverSongsThatCannotPlay) {
  prepara(4);
  lettore.rotti = {nome(2), nome(3)};
  musica->all_Click();
  lettore.fine();
  EXPECT_EQ(lettore.suonati, (std::vector<std::string>{nome(1), nome(4)}));
  EXPECT_EQ(menu.spuntate(), std::vector<int>{4});
  EXPECT_EQ(valore(), 4);
}

// With every song broken, each is tried once and the search stops instead of looping, leaving one
// mark.
TEST_F(MusicaTest, AFolderOfBrokenSongsIsTriedOnceRound) {
  prepara(3);
  lettore.rotti = {nome(1), nome(2), nome(3)};
  musica->all_Click();
  EXPECT_EQ(lettore.aperture, 3);
  EXPECT_TRUE(lettore.suonati.empty());
  EXPECT_EQ(menu.spuntate().size(), 1u);
}

}  // namespace
}  // namespace cartavolo
