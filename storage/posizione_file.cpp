// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/posizione_file.h"

#include <cerrno>
#include <cstring>

#include "model/testi.h"
#include "platform/piattaforma.h"
#include "storage/file_testo.h"

namespace cartavolo {

namespace {

// The message is the caption `cosa` followed by the path, then, on a line of its own, the system's
// text for the errno `errore`.
void di_errore(const Piattaforma& p, const char* cosa, const std::string& percorso, int errore) {
  p.finestra.messaggio(std::string(cosa) + percorso + "\n" + std::strerror(errore));
}

// Said once for each file: after the write that first put it in the data folder.
void di_spostato(const Piattaforma& p, const std::string& nome) {
  p.finestra.messaggio(std::string(testi::CARTELLA_NON_SCRIVIBILE) + nome + testi::SALVATO_IN +
                       p.cartella_dati);
}

// The folder for a write, or an errno when there is none.
int prepara_scrittura(const Piattaforma& p, const PosizioneFile& pos) {
  // An empty write path means writes must go to the data folder but there is none, so EACCES is
  // returned as the errno.
  if (pos.scrittura().empty()) return EACCES;
  // Only a write into the data folder creates its folder first; a write beside the program goes
  // straight ahead.
  return pos.nei_dati ? crea_cartella(p.cartella_dati) : 0;
}

}  // namespace

std::string PosizioneFile::lettura() const {
  // Reads keep using the file beside the program until a copy exists in the data folder, even
  // after writes have moved there.
  return nei_dati && !dati.empty() && esiste(dati) ? dati : accanto;
}

PosizioneFile posizione_file(const Piattaforma& p, const std::string& nome) {
  PosizioneFile pos;
  pos.accanto = p.cartella + "/" + nome;
  if (!p.cartella_dati.empty()) pos.dati = p.cartella_dati + "/" + nome;
  // A `scrivibile` test set in the platform decides whether the program's folder can be written;
  // without one, cartella_scrivibile checks it.
  pos.nei_dati = p.scrivibile ? !p.scrivibile(p.cartella) : !cartella_scrivibile(p.cartella);
  return pos;
}

namespace {

// A write's end: a failure is reported, and the first write in the data folder
// says that the file lives there now.
bool esito_scrittura(const Piattaforma& p, const PosizioneFile& pos, const std::string& nome,
                     bool nuovo, int errore) {
  if (errore) {
    // With no write path at all, the report names the path beside the program.
    di_errore(p, testi::SALVATAGGIO_FALLITO,
              pos.scrittura().empty() ? pos.accanto : pos.scrittura(), errore);
    return false;
  }
  if (nuovo) di_spostato(p, nome);
  return true;
}

}  // namespace

bool salva_file(const Piattaforma& p, const std::string& nome, std::string_view contenuto) {
  const PosizioneFile pos = posizione_file(p, nome);
  // Taken before the write: true only when this write will create the data-folder file, so that
  // esito_scrittura tells the user of the move once.
  const bool nuovo = pos.nei_dati && !pos.dati.empty() && !esiste(pos.dati);
  int errore = prepara_scrittura(p, pos);
  if (!errore) errore = sostituisci_file(pos.scrittura(), contenuto);
  return esito_scrittura(p, pos, nome, nuovo, errore);
}

bool aggiungi_al_file(const Piattaforma& p, const std::string& nome, std::string_view riga) {
  const PosizioneFile pos = posizione_file(p, nome);
  const bool nuovo = pos.nei_dati && !pos.dati.empty() && !esiste(pos.dati);
  int errore = prepara_scrittura(p, pos);
  // The first append into the data folder copies the existing file beside the program there, so
  // the lines already recorded are kept ahead of the new one.
  if (!errore && nuovo && esiste(pos.accanto)) {
    std::string seme;
    errore = leggi_file(pos.accanto, seme);
    if (!errore) errore = sostituisci_file(pos.dati, seme);
  }
  if (!errore) errore = aggiungi_riga(pos.scrittura(), riga);
  return esito_scrittura(p, pos, nome, nuovo, errore);
}

bool svuota_file(const Piattaforma& p, const std::string& nome) {
  const PosizioneFile pos = posizione_file(p, nome);
  int errore = 0;
  std::string percorso = pos.accanto;
  bool nuovo = false;
  // No data folder in use: removing the file beside the program is enough.
  if (!pos.nei_dati || pos.dati.empty()) {
    errore = cancella_file(pos.accanto);
  } else if (esiste(pos.accanto)) {
    percorso = pos.dati;
    nuovo = !esiste(pos.dati);
    errore = crea_cartella(p.cartella_dati);
    if (!errore) errore = sostituisci_file(pos.dati, "");
  } else {
    percorso = pos.dati;
    errore = cancella_file(pos.dati);
  }
  if (errore) {
    di_errore(p, testi::CANCELLAZIONE_FALLITA, percorso, errore);
    return false;
  }
  if (nuovo) di_spostato(p, nome);
  return true;
}

}  // namespace cartavolo
