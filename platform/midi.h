// SPDX-License-Identifier: GPL-3.0-or-later
// A look at a MIDI file before it is handed to the synthesiser, which takes
// almost anything that starts like one and then "plays" it in no time: a
// broken song would end as soon as it started, again and again.
#pragma once

#include <string>

namespace cartavolo {

// True for a standard MIDI file whose chunks and events all lie within it and
// that sounds at least one note.
bool midi_ben_formato(const std::string& byte);

// Reads the file (at most `massimo` bytes) and checks it as above.
bool file_midi_ben_formato(const std::string& percorso, std::size_t massimo = 4u << 20);

}  // namespace cartavolo
