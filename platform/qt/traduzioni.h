// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own Italian texts (Debian's qt6-translations-l10n), so that the
// standard dialogs speak Italian like the rest of the game whatever the
// system's language: "Sì", "No", "Annulla".
#pragma once

class QCoreApplication;
class QTranslator;

namespace cartavolo {

// Installs Qt's Italian translation into `app`; returns it (owned by `app`),
// or nullptr when it is not installed, and the dialogs keep Qt's English.
QTranslator* carica_traduzioni(QCoreApplication& app);

}  // namespace cartavolo
