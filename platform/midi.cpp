// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace cartavolo {

namespace {

// Reads bytes big-endian within [da, a) of a borrowed string, which must outlive it. Every read
// fails at the limit rather than running past it.
class Lettore {
 public:
  Lettore(const std::string& b, std::size_t da, std::size_t a) : b_(b), pos_(da), fine_(a) {}
  bool finito() const { return pos_ >= fine_; }
  bool byte(std::uint32_t& v) {
    if (pos_ >= fine_) return false;
    v = static_cast<unsigned char>(b_[pos_++]);
    return true;
  }
  // n bytes, most significant first: 00 00 00 06 gives 6.
  bool intero(int n, std::uint32_t& v) {
    v = 0;
    for (std::uint32_t c; n-- > 0;) {
      if (!byte(c)) return false;
      v = v << 8 | c;
    }
    return true;
  }
  // A variable-length quantity: at most four bytes.
  bool vlq(std::uint32_t& v) {
    v = 0;
    // Seven bits per byte while the high bit is set: 81 00 gives 128. A fourth byte that still
    // asks for more fails.
    for (int i = 0; i < 4; ++i) {
      std::uint32_t c;
      if (!byte(c)) return false;
      v = v << 7 | (c & 0x7F);
      if (!(c & 0x80)) return true;
    }
    return false;
  }
  bool salta(std::uint32_t n) {
    // Compares n with what is left, so pos_ + n cannot overflow.
    if (n > fine_ - pos_) return false;
    pos_ += n;
    return true;
  }
  bool prefisso(const char* etichetta) const {
    // Only looks; the tag is skipped by a separate salta.
    return fine_ - pos_ >= 4 && b_.compare(pos_, 4, etichetta) == 0;
  }
  std::size_t pos() const { return pos_; }

 private:
  const std::string& b_;
  std::size_t pos_, fine_;
};

// The events of one track; counts the notes it sounds.
bool traccia(Lettore t, int& note) {
  // stato keeps the running status and stays 0 until the first channel message.
  std::uint32_t stato = 0, delta, s, tipo, n, dato, velocita;
  while (!t.finito()) {
    if (!t.vlq(delta) || !t.byte(s)) return false;
    if (s == 0xFF) {
      if (!t.byte(tipo) || !t.vlq(n) || !t.salta(n)) return false;
      // An end-of-track meta event ends the track; whatever follows inside the chunk is ignored.
      if (tipo == 0x2F) return true;
      continue;
    }
    if (s == 0xF0 || s == 0xF7) {
      if (!t.vlq(n) || !t.salta(n)) return false;
      continue;
    }
    if (s < 0x80) {
      // Running status: the byte read was the first data byte.
      if (stato == 0) return false;
      dato = s;
    } else {
      if (s >= 0xF0) return false;
      stato = s;
      if (!t.byte(dato)) return false;
    }
    const std::uint32_t comando = stato & 0xF0;
    // Program change and channel pressure carry one data byte, the others two. A note-on with
    // velocity 0 is not counted.
    if (comando == 0xC0 || comando == 0xD0) continue;
    if (!t.byte(velocita)) return false;
    if (comando == 0x90 && velocita > 0) ++note;
  }
  return true;
}

}  // namespace

bool midi_ben_formato(const std::string& byte) {
  Lettore f(byte, 0, byte.size());
  std::uint32_t lunghezza, formato, tracce, divisione;
  // salta(4) skips the "MThd" tag that prefisso only looked at. A header longer than 6 bytes has
  // its extra bytes skipped.
  if (!f.prefisso("MThd") || !f.salta(4) || !f.intero(4, lunghezza) || lunghezza < 6 ||
      !f.intero(2, formato) || !f.intero(2, tracce) || !f.intero(2, divisione) ||
      !f.salta(lunghezza - 6))
    return false;
  if (formato > 2 || tracce == 0 || divisione == 0) return false;
  int note = 0;
  // lette counts only MTrk chunks. If the file ends before enough are found, salta fails.
  for (std::uint32_t lette = 0; lette < tracce;) {
    const bool mtrk = f.prefisso("MTrk");
    if (!f.salta(4) || !f.intero(4, lunghezza)) return false;
    const std::size_t inizio = f.pos();
    // The whole chunk must fit before its body is parsed with a reader bound to that chunk.
    if (!f.salta(lunghezza)) return false;
    // Chunks of other kinds are skipped, as the standard asks.
    if (!mtrk) continue;
    if (!traccia(Lettore(byte, inizio, inizio + lunghezza), note)) return false;
    ++lette;
  }
  // A file is accepted only if it sounds at least one note.
  return note > 0;
}

bool file_midi_ben_formato(const std::string& percorso, std::size_t massimo) {
  std::ifstream in(percorso, std::ios::binary);
  if (!in) return false;
  std::string byte;
  // Asking for massimo + 1 bytes reveals an oversized file: with massimo 1000, a larger file
  // yields 1001 bytes and is rejected.
  byte.resize(massimo + 1);
  in.read(byte.data(), static_cast<std::streamsize>(byte.size()));
  byte.resize(static_cast<std::size_t>(in.gcount()));
  return byte.size() <= massimo && midi_ben_formato(byte);
}

}  // namespace cartavolo
