// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the table window carries, by number, with their natural sizes in
// pixels. Cards are numbered by their id 1..40.
#pragma once

#include <string>

namespace cartavolo {

constexpr int IMG_DORSOV = 41;  // portrait back
constexpr int IMG_DORSOO = 42;  // landscape back
constexpr int IMG_AVVISO = 43;  // panel picture
constexpr int IMG_TESTO = 44;   // small title
constexpr int NUM_IMMAGINI = 44;

struct Dimensione {
  int larghezza;
  int altezza;
};

constexpr Dimensione dimensione_immagine(int immagine) {
  switch (immagine) {
    case IMG_DORSOV:
      return {96, 155};
    case IMG_DORSOO:
      return {155, 96};
    case IMG_AVVISO:
      return {571, 323};
    case IMG_TESTO:
      return {154, 72};
    default:
      return {100, 186};
  }
}

// File name of a picture inside the program's "carte" folder.
std::string file_immagine(int immagine);

}  // namespace cartavolo
