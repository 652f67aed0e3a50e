// SPDX-License-Identifier: GPL-3.0-or-later
// The one channel of the core's messages: stderr unless a destination is set.
#include "model/avvisi.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace cartavolo {
namespace {

// What reaches file descriptor 2 while `azione` runs (a pipe holds far more
// than these few lines).
template <typename Azione>
std::string stderr_di(Azione azione) {
  int tubo[2];
  if (::pipe(tubo) != 0) return "no pipe";
  std::fflush(stderr);
  const int vecchio = ::dup(2);
  ::dup2(tubo[1], 2);
  ::close(tubo[1]);
  azione();
  std::fflush(stderr);
  ::dup2(vecchio, 2);
  ::close(vecchio);
  std::string letto;
  char blocco[256];
  for (ssize_t n; (n = ::read(tubo[0], blocco, sizeof blocco)) > 0;) letto.append(blocco, n);
  ::close(tubo[0]);
  return letto;
}

// A "%s" in a path is text, not a format.
TEST(Avvisi, WithoutADestinationEachMessageIsOneLineOnStderr) {
  const std::string uscita = stderr_di([] {
    avvisa(Argomento::audio, "no card sound: /tmp/100%s/carta.wav: no device");
    avvisa(Argomento::musica, "no music folder /tmp/manca");
  });
  EXPECT_EQ(uscita,
            "cartavolo: no card sound: /tmp/100%s/carta.wav: no device\n"
            "cartavolo: no music folder /tmp/manca\n");
}

TEST(Avvisi, TheDestinationSetTakesEveryMessageUntilAnEmptyOneRestoresStderr) {
  std::vector<std::pair<Argomento, std::string>> ricevuti;
  dirigi_avvisi([&ricevuti](Argomento a, std::string_view t) { ricevuti.emplace_back(a, t); });
  const std::string durante = stderr_di([] {
    avvisa(Argomento::file, "missing card picture carte/17.svg");
    avvisa(Argomento::avvio, "");
  });
  dirigi_avvisi({});
  const std::string dopo = stderr_di([] { avvisa(Argomento::musica, "cannot play: x"); });

  EXPECT_EQ(durante, "");
  const std::vector<std::pair<Argomento, std::string>> attesi = {
      {Argomento::file, "missing card picture carte/17.svg"}, {Argomento::avvio, ""}};
  EXPECT_EQ(ricevuti, attesi);
  EXPECT_EQ(dopo, "cartavolo: cannot play: x\n");
}

}  // namespace
}  // namespace cartavolo
