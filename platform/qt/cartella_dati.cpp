// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/cartella_dati.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef CARTAVOLO_DATI_DA_BIN
// Taken from the program's folder; the build may define its own path before this default applies.
#define CARTAVOLO_DATI_DA_BIN "../share/cartavolo"
#endif

namespace cartavolo {

namespace {

bool ha_le_carte(const QString& cartella) {
  return QFileInfo(cartella + "/carte").isDir();
}

}  // namespace

QString cartella_dati(const QString& cartella_programma) {
  if (ha_le_carte(cartella_programma)) return cartella_programma;
  // cleanPath folds the dots away, so a program in /usr/bin gets /usr/share/cartavolo.
  const QString installata =
      QDir::cleanPath(cartella_programma + "/" + QStringLiteral(CARTAVOLO_DATI_DA_BIN));
  if (ha_le_carte(installata)) return installata;
  const QString carte = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                               "cartavolo/carte", QStandardPaths::LocateDirectory);
  // locate returns the carte folder itself; its parent is returned, as in the two cases above.
  if (!carte.isEmpty()) return QFileInfo(carte).path();
  return cartella_programma;
}

}  // namespace cartavolo
