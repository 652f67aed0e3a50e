// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/immagini.h"

#include <cstdio>

namespace cartavolo {

std::string file_immagine(int immagine) {
  switch (immagine) {
    case IMG_DORSOV:
      return "dorsov.svg";
    case IMG_DORSOO:
      return "dorsoo.svg";
    case IMG_AVVISO:
      return "avviso.svg";
    case IMG_TESTO:
      return "testo.svg";
    // Any other number, the card ids among them, becomes a two-digit name: 7 gives "07.svg", 23
    // gives "23.svg".
    default: {
      char nome[16];
      std::snprintf(nome, sizeof nome, "%02d.svg", immagine);
      return nome;
    }
  }
}

}  // namespace cartavolo
