// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/casuale.h"

#include <bit>
#include <chrono>

namespace cartavolo {

namespace {
// Shifting right by 11 keeps the top 53 bits, and scaling by 2^-53 makes every result a multiple
// of 2^-53. The largest is (2^53 − 1)·2^-53, so 1.0 never comes out, and seme_intero can multiply
// a draw back into a whole 53-bit integer.
double in_unita(std::uint64_t x) {
  // 53 random bits into [0, 1).
  return static_cast<double>(x >> 11) * 0x1.0p-53;
}
}  // namespace

CasualeOrologio::CasualeOrologio() {
  riseme();
}

double CasualeOrologio::uniforme() {
  return in_unita(gen_());
}

void CasualeOrologio::riseme() {
  const auto adesso = std::chrono::steady_clock::now().time_since_epoch().count();
  const auto t = static_cast<std::uint64_t>(adesso);
  // The counter goes up before it joins the seed, so two reseeds within one clock tick still get
  // different sequences. The constructor's call makes the first count 1.
  ++riseminati_;
  std::seed_seq seme{static_cast<std::uint32_t>(t), static_cast<std::uint32_t>(t >> 32),
                     static_cast<std::uint32_t>(riseminati_)};
  gen_.seed(seme);
}

CasualeSeme::CasualeSeme(std::uint64_t seme) {
  // splitmix64 spreads the seed over the four words of state.
  for (std::uint64_t& parola : s_) {
    std::uint64_t z = (seme += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    parola = z ^ (z >> 31);
  }
}

double CasualeSeme::uniforme() {
  // The output comes from the state before the update. Each of the following xor steps reads words
  // already changed by the steps above it, so their order must stay as it is; t is taken before
  // s_[1] changes.
  const std::uint64_t risultato = std::rotl(s_[0] + s_[3], 23) + s_[0];
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = std::rotl(s_[3], 45);
  return in_unita(risultato);
}

double CasualeLista::uniforme() {
  // Once the list is used up, pos_ stops moving, so every later call throws again.
  if (pos_ >= numeri_.size()) throw CasualeEsaurito();
  return numeri_[pos_++];
}

}  // namespace cartavolo
