// SPDX-License-Identifier: GPL-3.0-or-later
// The uniform random generator. The game reseeds it from the clock at fixed
// points; seeded and scripted sources ignore the reseed so runs reproduce.
#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace cartavolo {

class Casuale {
 public:
  virtual ~Casuale() = default;
  // A number in [0, 1).
  virtual double uniforme() = 0;
  virtual void riseme() = 0;
};

// Reseeds from the clock; two reseeds in the same clock tick still differ.
class CasualeOrologio : public Casuale {
 public:
  CasualeOrologio();
  double uniforme() override;
  void riseme() override;

 private:
  std::mt19937_64 gen_;
  std::uint64_t riseminati_ = 0;
};

// A seeded xoshiro256++ stream: the same numbers for the same seed on every
// machine, and cheap enough for the simulator's millions of draws.
class CasualeSeme : public Casuale {
 public:
  explicit CasualeSeme(std::uint64_t seme);
  double uniforme() override;
  void riseme() override {}

 private:
  std::uint64_t s_[4];
};

struct CasualeEsaurito : std::runtime_error {
  CasualeEsaurito() : std::runtime_error("the list of random numbers ran out") {}
};

// Hands out a given list of numbers in order.
class CasualeLista : public Casuale {
 public:
  explicit CasualeLista(std::vector<double> numeri) : numeri_(std::move(numeri)) {}
  double uniforme() override;
  void riseme() override {}
  std::size_t usati() const { return pos_; }

 private:
  std::vector<double> numeri_;
  std::size_t pos_ = 0;
};

}  // namespace cartavolo
