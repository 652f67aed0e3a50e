// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/registro_qt.h"

#include <QString>

namespace cartavolo {

// Each macro defines a function that returns its category's single static object; categoria picks
// among them.
Q_LOGGING_CATEGORY(registro_audio, "cartavolo.audio")
Q_LOGGING_CATEGORY(registro_file, "cartavolo.file")
Q_LOGGING_CATEGORY(registro_musica, "cartavolo.musica")
Q_LOGGING_CATEGORY(registro_avvio, "cartavolo.avvio")

namespace {

const QLoggingCategory& categoria(Argomento argomento) {
  switch (argomento) {
    case Argomento::audio:
      return registro_audio();
    case Argomento::file:
      return registro_file();
    case Argomento::musica:
      return registro_musica();
    case Argomento::avvio:
      // avvio falls through to the return below, which also catches any value not listed, so a
      // category is always returned.
      break;
  }
  return registro_avvio();
}

}  // namespace

void avviso_nel_registro(Argomento argomento, std::string_view testo) {
  // noquote prints the text without the quotes Qt adds around a QString; the view is read by
  // length, so it needs no ending zero.
  qCWarning(categoria(argomento)).noquote()
      << QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

}  // namespace cartavolo
