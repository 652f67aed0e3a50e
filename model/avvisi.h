// SPDX-License-Identifier: GPL-3.0-or-later
// What the game has to tell outside its windows (no sound device, no music
// folder, a song that will not play) goes through avvisa, to one destination.
// Unless one is set, that is stderr, one line a message: "cartavolo: <testo>".
// The game's main sends them into its log categories instead.
#pragma once

#include <functional>
#include <string_view>

namespace cartavolo {

// What a message is about: each has a log category of its own in the game.
enum class Argomento {
  audio,   // the sound device and the card sound
  file,    // the files the program reads
  musica,  // the songs and their folder
  avvio,   // starting and running the game
};

using DestinazioneAvvisi = std::function<void(Argomento, std::string_view)>;

void avvisa(Argomento argomento, std::string_view testo);

// Messages go to `destinazione` from now on; an empty one restores stderr.
// Set it before the game starts: it is not guarded against other threads.
void dirigi_avvisi(DestinazioneAvvisi destinazione);

}  // namespace cartavolo
