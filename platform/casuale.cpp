// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/casuale.h"

#include <chrono>

namespace cartavolo {

namespace {
double in_unita(std::uint64_t x) {
  // 53 random bits into [0, 1).
  return static_cast<double>(x >> 11) * 0x1.0p-53;
}
}  // namespace

CasualeOrologio::CasualeOrologio() { riseme(); }

double CasualeOrologio::uniforme() { return in_unita(gen_()); }

void CasualeOrologio::riseme() {
  const auto adesso = std::chrono::steady_clock::now().time_since_epoch().count();
  const auto t = static_cast<std::uint64_t>(adesso);
  ++riseminati_;
  std::seed_seq seme{static_cast<std::uint32_t>(t), static_cast<std::uint32_t>(t >> 32),
                     static_cast<std::uint32_t>(riseminati_)};
  gen_.seed(seme);
}

double CasualeSeme::uniforme() { return in_unita(gen_()); }

double CasualeLista::uniforme() {
  if (pos_ >= numeri_.size()) throw CasualeEsaurito();
  return numeri_[pos_++];
}

}  // namespace cartavolo
