// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/midi.h"

#include <gtest/gtest.h>

#include <string>

namespace cartavolo {
namespace {

// be writes the low n bytes of v, most significant first: be(480, 2) gives 0x01 then 0xE0.
std::string be(std::uint32_t v, int n) {
  std::string s;
  for (int i = n - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// chunk puts a four-character type first, then the data's length as four big-endian bytes, then
// the data.
std::string chunk(const std::string& tipo, const std::string& dati) {
  return tipo + be(dati.size(), 4) + dati;
}

// file writes a header chunk holding format, track count and a division of 480, then appends the
// tracks. The count is not checked against them, so "a track missing" declares two tracks and
// supplies one.
std::string file(const std::string& tracce, int n = 1, int formato = 0) {
  return chunk("MThd", be(formato, 2) + be(n, 2) + be(480, 2)) + tracce;
}

// NOTA is one note-on and its note-off, each after a delta time. FINE closes the track in every
// case meant to be valid.
const std::string NOTA = std::string("\x00\x90\x3C\x64\x83\x60\x80\x3C\x00", 9);
const std::string FINE = std::string("\x00\xFF\x2F\x00", 4);

TEST(Midi, WellFormedFilesOnly) {
  // Cutting three bytes from buono gives "cut short": its track's stated length then promises more
  // bytes than follow.
  const std::string buono = file(chunk("MTrk", NOTA + FINE));
  struct Caso {
    const char* nome;
    std::string byte;
    bool valido;
  };
  const Caso casi[] = {
      {"a note", buono, true},
      {"running status and a tempo",
       file(chunk("MTrk", std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7) +
                              std::string("\x00\x90\x3C\x64\x60\x3C\x00\x00\xC0\x05", 10) + FINE)),
       true},
      {"an unknown chunk is skipped", file(chunk("XFIH", "whatever") + chunk("MTrk", NOTA + FINE)),
       true},
      {"two tracks, the second silent",
       file(chunk("MTrk", NOTA + FINE) + chunk("MTrk", FINE), 2, 1), true},
      {"cut short", buono.substr(0, buono.size() - 3), false},
      {"rubbish", "MThd rubbish, not a song", false},
      {"empty", "", false},
      {"no note", file(chunk("MTrk", FINE)), false},
      {"a silent note-on", file(chunk("MTrk", std::string("\x00\x90\x3C\x00", 4) + FINE)), false},
      {"no track", file("", 0), false},
      {"a track missing", file(chunk("MTrk", NOTA + FINE), 2, 1), false},
      {"format 3", file(chunk("MTrk", NOTA + FINE), 1, 3), false},
      {"running status with nothing to run",
       file(chunk("MTrk", std::string("\x00\x3C\x64", 3) + NOTA + FINE)), false},
      {"an event past its track",
       file(chunk("MTrk", NOTA + std::string("\x00\xFF\x01\x7F", 4) + "ab")), false},
  };
  // The case's name goes into the failure message, so a wrong verdict names the byte string.
  for (const Caso& c : casi) EXPECT_EQ(midi_ben_formato(c.byte), c.valido) << c.nome;
}

}  // namespace
}  // namespace cartavolo
