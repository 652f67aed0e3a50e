// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_partita.h"

#include <cstdio>
#include <cstring>

#include "model/avvisi.h"
#include "platform/piattaforma.h"
#include "storage/file_testo.h"
#include "storage/posizione_file.h"

namespace cartavolo {

namespace {

// A path without a '/' lives in the current folder, ".".
std::string cartella_di(const std::string& percorso) {
  const std::size_t barra = percorso.rfind('/');
  return barra == std::string::npos ? "." : percorso.substr(0, barra);
}

}  // namespace

std::string percorso_partita(const Piattaforma& p) {
  return posizione_file(p, FILE_PARTITA).scrittura();
}

// The file is written only if its folder exists or could be made, and the errno-style code of the
// first failure goes into the log line.
bool salva_partita(const std::string& percorso, const PartitaSalvata& partita) {
  int errore = crea_cartella(cartella_di(percorso));
  if (errore == 0) errore = sostituisci_file(percorso, scrivi_partita(partita));
  if (errore == 0) return true;
  avvisa(Argomento::file, "partita non salvata in " + percorso + ": " + std::strerror(errore));
  return false;
}

std::optional<PartitaSalvata> carica_partita(const std::string& percorso) {
  std::string testo;
  // A missing or unreadable file is left where it is, and only text that leli_partita rejects is
  // moved aside.
  if (!esiste(percorso) || leggi_file(percorso, testo) != 0) return std::nullopt;
  PartitaSalvata p;
  std::string motivo;
  switch (leggi_partita(testo, p, motivo)) {
    case EsitoLettura::letta:
      return p;
    case EsitoLettura::piu_nuova:
    case EsitoLettura::guasta:
      break;
  }
  const std::string da_parte = percorso + SUFFISSO_GUASTO;
  // If the rename fails the file is deleted, so the next start does not find it again.
  const bool spostato = std::rename(percorso.c_str(), da_parte.c_str()) == 0;
  // A file that will not move away is not offered again either.
  if (!spostato) cancella_file(percorso);
  avvisa(Argomento::file, "partita interrotta non ripresa (" + motivo + "): " +
                              (spostato ? "spostata in " + da_parte : "rimossa " + percorso));
  return std::nullopt;
}

void cancella_partita(const std::string& percorso) {
  // A file that is already gone counts as deleted.
  cancella_file(percorso);
}

}  // namespace cartavolo
