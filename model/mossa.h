// SPDX-License-Identifier: GPL-3.0-or-later
// A play as a value. Every seat gives one (the human's press or keys, a
// computer player, the simulator's scripted seat), and one function applies
// it to the state (applica.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "model/carte.h"

namespace cartavolo {

// A short list of values with its room fixed: the cards of a move, the steps
// of a decision. Adding past the room is a fault of the caller.
template <typename T, std::size_t N>
class Lista {
 public:
  Lista() = default;
  Lista(std::initializer_list<T> valori) {
    for (const T& v : valori) aggiungi(v);
  }
  // A copy takes the values there are, not the whole room.
  Lista(const Lista& altra) { *this = altra; }
  Lista& operator=(const Lista& altra) {
    n_ = altra.n_;
    std::copy(altra.v_.begin(), altra.v_.begin() + n_, v_.begin());
    return *this;
  }
  void aggiungi(const T& v) { v_[n_++] = v; }
  void svuota() { n_ = 0; }
  int size() const { return static_cast<int>(n_); }
  bool empty() const { return n_ == 0; }
  const T& operator[](int i) const { return v_[static_cast<std::size_t>(i)]; }
  T& operator[](int i) { return v_[static_cast<std::size_t>(i)]; }
  const T* begin() const { return v_.data(); }
  const T* end() const { return v_.data() + n_; }
  const T& front() const { return v_[0]; }
  const T& back() const { return v_[n_ - 1]; }
  friend bool operator==(const Lista& a, const Lista& b) {
    if (a.n_ != b.n_) return false;
    for (std::size_t i = 0; i < a.n_; ++i)
      if (!(a.v_[i] == b.v_[i])) return false;
    return true;
  }

 private:
  // Only the first n_ are ever read: the rest is left as it comes.
  std::array<T, N> v_;
  std::size_t n_ = 0;
};

// The card ids a move takes, in move-list order (the end-of-hand collection
// takes all that lies on the table).
using CarteMossa = Lista<int, NUM_CARTE>;

struct Mossa {
  int seggio = 0;
  int posto = 0;  // the hand slot played; 0 for the end-of-hand collection
  int carta = 0;
  CarteMossa prese;  // empty: the card is laid on the table
  // Where a laid card goes: 0 until the hand loop draws the empty place.
  int colonna = 0;
  int riga = 0;

  bool presa() const { return !prese.empty(); }
  friend bool operator==(const Mossa&, const Mossa&) = default;
};

// A step of a decision that the table shows before the card is played: a
// table card marked for the capture (the red frame), or a pause.
// Made by its two functions: a list of steps leaves its spare room as it is.
struct Passo {
  enum class Tipo : std::uint8_t { segna, pausa };
  Tipo tipo;
  int carta;     // segna: the table card marked
  double unita;  // pausa: its length in pause units

  static Passo segna(int carta) { return {Tipo::segna, carta, 0}; }
  static Passo pausa(double unita) { return {Tipo::pausa, 0, unita}; }
  friend bool operator==(const Passo&, const Passo&) = default;
};

// At most every card of a capture marked, and one pause.
using Passi = Lista<Passo, 12>;

// What a seat gives: its move, and the steps shown before the card is played.
struct Scelta {
  Mossa mossa;
  Passi passi;
};

}  // namespace cartavolo
