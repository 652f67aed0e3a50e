// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL sound on SDL's disk driver, which writes what the device would play
// to a file: the card sound and a song really make samples, a song that ends
// reports its end, and the program's own stops never do; the device rests
// in silence and wakes for the next sound.
#include "platform/sdl/audio_differito.h"
#include "platform/sdl/audio_sdl.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace cartavolo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A one-track MIDI file: piano, one middle C held `quarti` quarter notes at
// 120 per minute.
std::string midi(int quarti) {
  auto be = [](std::uint32_t v, int n) {
    std::string s;
    for (int i = n - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  auto vlq = [](std::uint32_t v) {
    std::string s(1, static_cast<char>(v & 0x7F));
    while (v >>= 7) s.insert(s.begin(), static_cast<char>(0x80 | (v & 0x7F)));
    return s;
  };
  std::string traccia;
  traccia += vlq(0) + "\xFF\x51\x03" + be(500000, 3);
  traccia += vlq(0) + std::string("\xC0\x00", 2);
  traccia += vlq(0) + "\x90\x3C\x64";
  traccia += vlq(480 * quarti) + std::string("\x80\x3C\x00", 3);
  traccia += vlq(0) + std::string("\xFF\x2F\x00", 3);
  return "MThd" + be(6, 4) + be(0, 2) + be(1, 2) + be(480, 2) + "MTrk" + be(traccia.size(), 4) +
         traccia;
}

class AudioSdlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cartella = fs::temp_directory_path() / ("cartavolo_audio_" + std::to_string(::getpid()));
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    fs::copy_file(CARTAVOLO_CARTA_WAV, cartella / "carta.wav");
    std::ofstream(cartella / "breve.mid", std::ios::binary) << midi(1);
    std::ofstream(cartella / "lungo.mid", std::ios::binary) << midi(40);
    std::ofstream(cartella / "rotto.mid", std::ios::binary) << "MThd rubbish, not a song";
    grezzo = cartella / "uscita.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", grezzo.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(cartella); }

  void crea() {
    audio = std::make_unique<AudioSdl>(
        cartella.string(),
        [this](std::function<void()> f) {
          std::lock_guard<std::mutex> l(m);
          posta.push_back(std::move(f));
        },
        [this](int ms, std::function<void()> f) {
          EXPECT_EQ(ms, AudioSdl::RIPOSO_MS);
          ritardi.push_back(std::move(f));
        });
    audio->al_termine = [this](int r) { risultati.push_back(r); };
  }
  // Runs what the mixer posted, as the game's thread would, for up to `per`.
  void servi(std::chrono::milliseconds per, bool fino_a_un_risultato = false) {
    const auto fine = std::chrono::steady_clock::now() + per;
    while (std::chrono::steady_clock::now() < fine) {
      std::vector<std::function<void()>> da_fare;
      {
        std::lock_guard<std::mutex> l(m);
        da_fare.swap(posta);
      }
      for (auto& f : da_fare) f();
      if (fino_a_un_risultato && !risultati.empty()) return;
      std::this_thread::sleep_for(10ms);
    }
  }
  // The delayed calls come due, as if their time had passed.
  void passa_il_tempo() {
    std::vector<std::function<void()>> da_fare;
    da_fare.swap(ritardi);
    for (auto& f : da_fare) f();
  }
  // The loudest 16-bit sample the device was given.
  int picco() {
    std::ifstream f(grezzo, std::ios::binary);
    std::vector<char> byte((std::istreambuf_iterator<char>(f)), {});
    int massimo = 0;
    for (std::size_t i = 0; i + 1 < byte.size(); i += 2) {
      const int16_t c = static_cast<int16_t>(static_cast<uint8_t>(byte[i]) |
                                             (static_cast<uint8_t>(byte[i + 1]) << 8));
      massimo = std::max(massimo, std::abs(int{c}));
    }
    return massimo;
  }

  fs::path cartella, grezzo;
  std::mutex m;
  std::vector<std::function<void()>> posta;
  std::vector<std::function<void()>> ritardi;
  std::vector<int> risultati;
  std::unique_ptr<AudioSdl> audio;
};

TEST_F(AudioSdlTest, TheCardSoundReachesTheDevice) {
  crea();
  ASSERT_TRUE(audio->attivo());
  servi(200ms);
  audio.reset();
  EXPECT_EQ(picco(), 0) << "silence before any sound";

  crea();
  audio->suona_carta();
  servi(300ms);
  audio.reset();
  EXPECT_GT(picco(), 2000);
}

TEST_F(AudioSdlTest, TheDeviceRestsInSilenceAndWakesForTheNextSound) {
  crea();
  ASSERT_TRUE(audio->aperto());
  passa_il_tempo();
  EXPECT_FALSE(audio->aperto()) << "nothing sounded since the start";

  audio->suona_carta();
  EXPECT_TRUE(audio->aperto());
  passa_il_tempo();
  EXPECT_TRUE(audio->aperto()) << "the card sound is still playing";
  servi(300ms);
  audio->suona_carta();  // a later sound voids the rest asked for before it
  servi(300ms);
  ritardi.front()();
  EXPECT_TRUE(audio->aperto());
  passa_il_tempo();
  EXPECT_FALSE(audio->aperto());
  EXPECT_TRUE(audio->attivo());

  // An open song keeps the device, playing or not; closing it lets it rest.
  ASSERT_TRUE(audio->apri((cartella / "lungo.mid").string()));
  ASSERT_TRUE(audio->suona());
  passa_il_tempo();
  EXPECT_TRUE(audio->aperto());
  audio->chiudi();
  passa_il_tempo();
  EXPECT_FALSE(audio->aperto());
  // Reopened for the song's end too, which still reports.
  ASSERT_TRUE(audio->apri((cartella / "breve.mid").string()));
  ASSERT_TRUE(audio->suona());
  servi(20s, true);
  EXPECT_EQ(risultati, std::vector<int>{FINE_NATURALE});
  passa_il_tempo();
  EXPECT_TRUE(audio->aperto()) << "the song is still open";

  // What plays after a rest reaches the device.
  audio->chiudi();
  passa_il_tempo();
  ASSERT_FALSE(audio->aperto());
  audio->suona_carta();
  servi(300ms);
  passa_il_tempo();
  EXPECT_FALSE(audio->aperto());
  audio.reset();
  EXPECT_GT(picco(), 2000);
}

TEST_F(AudioSdlTest, AShortSongPlaysAndThenReportsItsEnd) {
  crea();
  // The card sound's device rests first: the song has a device of its own,
  // and on the disk driver each device writes the same file.
  passa_il_tempo();
  ASSERT_FALSE(audio->aperto());
  ASSERT_TRUE(audio->apri((cartella / "breve.mid").string()));
  ASSERT_TRUE(audio->suona());
  servi(20s, true);
  EXPECT_EQ(risultati, std::vector<int>{FINE_NATURALE});
  audio.reset();
  EXPECT_GT(picco(), 500);
}

TEST_F(AudioSdlTest, StopsMadeByTheProgramAreNeverAnEnd) {
  crea();
  ASSERT_TRUE(audio->apri((cartella / "lungo.mid").string()));
  ASSERT_TRUE(audio->suona());
  servi(150ms);
  ASSERT_TRUE(audio->suona());  // from the start again
  servi(150ms);
  ASSERT_TRUE(audio->apri((cartella / "breve.mid").string()));  // another song
  audio->chiudi();                                              // nothing open: "Nessuna"
  servi(1500ms);
  EXPECT_TRUE(risultati.empty());
  EXPECT_FALSE(audio->suona());
  // Shutting down with a song playing reports nothing either.
  ASSERT_TRUE(audio->apri((cartella / "lungo.mid").string()));
  ASSERT_TRUE(audio->suona());
  audio.reset();
  servi(100ms);
  EXPECT_TRUE(risultati.empty());
}

TEST_F(AudioSdlTest, ASongThatCannotOpenReportsAFailure) {
  crea();
  EXPECT_FALSE(audio->apri((cartella / "rotto.mid").string()));
  EXPECT_FALSE(audio->apri((cartella / "manca.mid").string()));
  EXPECT_FALSE(audio->suona());
  servi(200ms);
  EXPECT_EQ(risultati, (std::vector<int>{FINE_FALLITA, FINE_FALLITA}));
}

// The game's sound is set up by its first use, or when the window is on the
// screen: until then the device stays untouched. Once set up it plays, and the
// end of a song reaches the game's listener.
TEST_F(AudioSdlTest, TheDeferredSoundIsSetUpByItsFirstUse) {
  std::vector<int> fini;
  AudioDifferito differito(
      cartella.string(),
      [this](std::function<void()> f) {
        std::lock_guard<std::mutex> l(m);
        posta.push_back(std::move(f));
      },
      [this](int, std::function<void()> f) { ritardi.push_back(std::move(f)); });
  differito.al_termine = [&fini](int r) { fini.push_back(r); };
  differito.chiudi();
  EXPECT_FALSE(differito.preparato());
  EXPECT_FALSE(fs::exists(grezzo)) << "nothing opened the device";
  differito.suona_carta();
  EXPECT_TRUE(differito.preparato());
  std::this_thread::sleep_for(300ms);
  EXPECT_GT(picco(), 1000);
  EXPECT_FALSE(differito.apri((cartella / "rotto.mid").string()));
  servi(200ms);
  EXPECT_EQ(fini, std::vector<int>{FINE_FALLITA});
  differito.prepara();  // already set up: nothing new
  EXPECT_TRUE(differito.preparato());
}

// Whether SDL2_mixer is mapped into this process.
bool mixer_caricato() {
  std::ifstream mappe("/proc/self/maps");
  std::string riga;
  while (std::getline(mappe, riga))
    if (riga.find("libSDL2_mixer") != std::string::npos) return true;
  return false;
}

// While no song is chosen nothing of the music is loaded: the card sound
// needs SDL alone. (ctest runs each test in a process of its own.)
TEST_F(AudioSdlTest, TheMixerIsLoadedByTheFirstSongOnly) {
  if (mixer_caricato()) GTEST_SKIP() << "an earlier test in this process loaded the mixer";
  crea();
  audio->suona_carta();
  servi(100ms);
  EXPECT_FALSE(mixer_caricato());
  ASSERT_TRUE(audio->apri((cartella / "breve.mid").string()));
  EXPECT_TRUE(mixer_caricato());
}

TEST_F(AudioSdlTest, SignalsStillEndTheProgram) {
  crea();
  for (int segnale : {SIGINT, SIGTERM}) {
    struct sigaction azione {};
    ASSERT_EQ(::sigaction(segnale, nullptr, &azione), 0);
    EXPECT_EQ(azione.sa_handler, SIG_DFL) << segnale;
  }
}

TEST_F(AudioSdlTest, WithoutADeviceOrCardSoundTheGameStaysSilent) {
  fs::remove(cartella / "carta.wav");
  crea();
  EXPECT_TRUE(audio->attivo());
  audio->suona_carta();
  audio.reset();

  ::setenv("SDL_AUDIODRIVER", "nessun_driver", 1);
  crea();
  EXPECT_FALSE(audio->attivo());
  audio->suona_carta();
  EXPECT_FALSE(audio->apri((cartella / "breve.mid").string()));
  EXPECT_FALSE(audio->suona());
  audio->chiudi();
}

}  // namespace
}  // namespace cartavolo
