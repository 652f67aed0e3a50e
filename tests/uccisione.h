// SPDX-License-Identifier: GPL-3.0-or-later
// Writers killed with SIGKILL at chosen moments, for the tests of what the
// files are left as.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace cartavolo::prova {

// How many kills a test makes: a thousand, or CARTAVOLO_UCCISIONI.
inline long uccisioni_richieste() {
  const char* v = std::getenv("CARTAVOLO_UCCISIONI");
  if (v == nullptr || *v == '\0') return 1000;
  char* fine = nullptr;
  const long n = std::strtol(v, &fine, 10);
  return *fine == '\0' && n > 0 ? n : 1000;
}

// Runs `programma cartella argomento`, waits for its first line on stdout
// (ready), lets it write for `attesa`, kills it; returns all it reported.
inline std::string scrivi_e_uccidi(const char* programma, const std::string& cartella,
                                   const std::string& argomento, std::chrono::microseconds attesa) {
  int tubo[2];
  if (::pipe2(tubo, O_CLOEXEC) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(tubo[1], STDOUT_FILENO);
    ::execl(programma, programma, cartella.c_str(), argomento.c_str(), nullptr);
    ::_exit(127);
  }
  ::close(tubo[1]);
  std::string letto;
  char c = 0;
  while (letto.find('\n') == std::string::npos && ::read(tubo[0], &c, 1) == 1) letto += c;
  std::this_thread::sleep_for(attesa);
  ::kill(pid, SIGKILL);
  int stato = 0;
  ::waitpid(pid, &stato, 0);
  char blocco[4096];
  for (ssize_t n; (n = ::read(tubo[0], blocco, sizeof blocco)) > 0;)
    letto.append(blocco, static_cast<std::size_t>(n));
  ::close(tubo[0]);
  EXPECT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL) << "the writer ended by itself";
  return letto;
}

}  // namespace cartavolo::prova
