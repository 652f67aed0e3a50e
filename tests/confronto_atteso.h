// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing a long output with a file of what it was before a change. The
// expected files are kept compressed; on a difference the test names the
// first line that differs and leaves the whole output beside the test's
// scratch files, so that it can be read against the expected one.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace cartavolo::prova {

// Everything a shell command prints on its standard output.
inline std::string uscita_di(const std::string& comando) {
  std::string testo;
  FILE* p = popen(comando.c_str(), "r");
  if (!p) return testo;
  std::array<char, 65536> buf;
  for (std::size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) testo.append(buf.data(), n);
  pclose(p);
  return testo;
}

// The text of a gzip file.
inline std::string testo_gz(const std::string& file) {
  return uscita_di("gzip -dc '" + file + "'");
}

// Passes when `ottenuto` is the text of the gzip file `atteso`.
inline ::testing::AssertionResult come_prima(const std::string& ottenuto,
                                             const std::string& atteso_gz) {
  const std::string atteso = testo_gz(atteso_gz);
  if (ottenuto == atteso) return ::testing::AssertionSuccess();
  const std::string copia = ::testing::TempDir() + "ottenuto_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                            ".txt";
  std::ofstream(copia, std::ios::binary) << ottenuto;
  if (atteso.empty())
    return ::testing::AssertionFailure() << "cannot read " << atteso_gz << "; the output is in "
                                         << copia;
  std::istringstream a(atteso), o(ottenuto);
  std::string ra, ro;
  for (long n = 1;; ++n) {
    const bool ha = static_cast<bool>(std::getline(a, ra));
    const bool ho = static_cast<bool>(std::getline(o, ro));
    if (!ha && !ho) break;
    if (ha != ho || ra != ro)
      return ::testing::AssertionFailure()
             << "line " << n << " differs\n  expected: " << (ha ? ra : "(end)")
             << "\n  got:      " << (ho ? ro : "(end)") << "\n  the whole output is in " << copia;
  }
  return ::testing::AssertionFailure() << "the outputs differ; the whole output is in " << copia;
}

}  // namespace cartavolo::prova
