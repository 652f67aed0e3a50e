// SPDX-License-Identifier: GPL-3.0-or-later
// The game's log: one Qt logging category for each subject of avvisi.h, named
// cartavolo.audio, cartavolo.file, cartavolo.musica and cartavolo.avvio. Qt's
// own handler prints them on stderr ("cartavolo.musica: no music folder ...");
// QT_LOGGING_RULES and QT_MESSAGE_PATTERN filter and shape them as for any Qt
// program.
#pragma once

#include <QLoggingCategory>
#include <string_view>

#include "model/avvisi.h"

namespace cartavolo {

Q_DECLARE_LOGGING_CATEGORY(registro_audio)
Q_DECLARE_LOGGING_CATEGORY(registro_file)
Q_DECLARE_LOGGING_CATEGORY(registro_musica)
Q_DECLARE_LOGGING_CATEGORY(registro_avvio)

// A message of the core as a warning in its category: the game plays on
// without what it is about. The game's main hands this to dirigi_avvisi.
void avviso_nel_registro(Argomento argomento, std::string_view testo);

}  // namespace cartavolo
