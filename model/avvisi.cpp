// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/avvisi.h"

#include <cstdio>
#include <string>
#include <utility>

namespace cartavolo {

namespace {

DestinazioneAvvisi& destinazione() {
  static DestinazioneAvvisi d;
  return d;
}

// stderr is unbuffered: the line goes out in one write, so that what another
// thread prints meanwhile cannot land inside it.
void su_stderr(std::string_view testo) {
  std::string riga = "cartavolo: ";
  riga += testo;
  riga += '\n';
  std::fwrite(riga.data(), 1, riga.size(), stderr);
}

}  // namespace

void avvisa(Argomento argomento, std::string_view testo) {
  if (const DestinazioneAvvisi& d = destinazione())
    d(argomento, testo);
  else
    su_stderr(testo);
}

void dirigi_avvisi(DestinazioneAvvisi d) {
  destinazione() = std::move(d);
}

}  // namespace cartavolo
