// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/traduzioni.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace cartavolo {

QTranslator* carica_traduzioni(QCoreApplication& app) {
  auto* traduzione = new QTranslator(&app);
  // The translator's parent is app, so app owns it once it loads. A failed load deletes it at
  // once, so no unused translator stays alive until app ends.
  if (!traduzione->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traduzione;
    return nullptr;
  }
  QCoreApplication::installTranslator(traduzione);
  return traduzione;
}

}  // namespace cartavolo
