// SPDX-License-Identifier: GPL-3.0-or-later
// The uniform random generator. The game reseeds it from the clock at fixed
// points; seeded and scripted sources ignore the reseed so runs reproduce.
#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>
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

// One draw made a whole seed: the generator's 53 random bits in [0, 1).
inline std::uint64_t seme_intero(Casuale& casuale) {
  return static_cast<std::uint64_t>(casuale.uniforme() * 9007199254740992.0);
}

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
  // Starts over on a new list.
  void ricarica(std::vector<double> numeri) {
    numeri_ = std::move(numeri);
    pos_ = 0;
  }

 private:
  std::vector<double> numeri_;
  std::size_t pos_ = 0;
};

// Passes on another source's numbers and keeps each one it handed out, until
// they are taken: what a recorded match needs to draw them again.
class CasualeRegistrato : public Casuale {
 public:
  explicit CasualeRegistrato(Casuale& fonte) : fonte_(fonte) {}
  double uniforme() override {
    const double x = fonte_.uniforme();
    estratti_.push_back(x);
    return x;
  }
  void riseme() override { fonte_.riseme(); }
  // The numbers handed out since the last call.
  std::vector<double> prendi() { return std::exchange(estratti_, {}); }

 private:
  Casuale& fonte_;
  std::vector<double> estratti_;
};

}  // namespace cartavolo
