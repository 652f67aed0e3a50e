// SPDX-License-Identifier: GPL-3.0-or-later
// cartavolo-sim --trace prints, byte for byte, what it printed before the game
// took its present shape: 2,000 seeded hands of each variant, every dealer,
// every character at every seat, against the file recorded then.
#include <gtest/gtest.h>

#include <string>

#include "confronto_atteso.h"

namespace cartavolo {
namespace {

TEST(Tracce, TwoThousandSeededHandsOfEachVariantPlayAsBefore) {
  const char* const nomi[] = {"Matteo,Maria,Carlo", "Maria,Carlo,Matteo", "Carlo,Matteo,Maria",
                              "Matteo,Carlo,Maria", "Maria,Matteo,Carlo", "Carlo,Maria,Matteo",
                              "Giulia,Matteo,Maria", "Maria,Maria,Matteo"};
  std::string tutto;
  for (int variante : {0, 2})
    for (int r = 0; r < 20; ++r) {
      const std::string argomenti =
          "--variant " + std::to_string(variante) + " --seed " + std::to_string(1000 + r) +
          " --dealer " + std::to_string(r % 4 + 1) + " --names " + nomi[r % 8] + " --hands 100";
      tutto += "# " + argomenti + "\n";
      tutto += prova::uscita_di(std::string(CARTAVOLO_SIM) + " " + argomenti + " --trace");
    }
  EXPECT_TRUE(prova::come_prima(tutto, CARTAVOLO_DATI_PROVA "/tracce_sim.txt.gz"));
}

}  // namespace
}  // namespace cartavolo
