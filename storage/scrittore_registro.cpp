// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/scrittore_registro.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

#include "model/avvisi.h"
#include "storage/file_testo.h"
#include "storage/registro_partita.h"

namespace cartavolo {

namespace {

constexpr char PREFISSO[] = "partita_";
constexpr char ESTENSIONE[] = ".txt";

std::string data_ora_locale() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char testo[32];
  std::strftime(testo, sizeof testo, "%Y-%m-%d_%H-%M-%S", &tm);
  return testo;
}

bool e_registro(const std::string& nome) {
  return nome.rfind(PREFISSO, 0) == 0 && nome.size() > std::strlen(ESTENSIONE) &&
         nome.compare(nome.size() - std::strlen(ESTENSIONE), std::string::npos, ESTENSIONE) == 0;
}

// The names sort as their dates do: the oldest go first.
void sfoltisci(const std::string& cartella) {
  namespace fs = std::filesystem;
  std::error_code e;
  std::vector<std::string> nomi;
  for (const auto& voce : fs::directory_iterator(cartella, e))
    if (e_registro(voce.path().filename().string())) nomi.push_back(voce.path().string());
  std::sort(nomi.begin(), nomi.end());
  for (std::size_t i = 0; i + TENUTE_REGISTRI < nomi.size(); ++i) cancella_file(nomi[i]);
}

// Where the record stops for a match saved after play `giocate` of hand `mano`
// (-1: after its totals): the end of that line, npos when the record does not
// reach it.
std::size_t punto_di_ripresa(const std::string& testo, int mano, int giocate) {
  const std::string inizio = righe_registro::mano(mano) + "\n";
  std::size_t pos = testo.find("\n" + inizio);
  if (pos == std::string::npos) return std::string::npos;
  pos += 1 + inizio.size();
  for (int giocata = 0;;) {
    const std::size_t a_capo = testo.find('\n', pos);
    if (a_capo == std::string::npos) return std::string::npos;
    const std::string_view riga(testo.data() + pos, a_capo - pos);
    pos = a_capo + 1;
    if (giocate < 0 && riga.rfind("totali ", 0) == 0) return pos;
    if (riga.rfind("{\"event\":\"play\"", 0) == 0 && ++giocata == giocate) return pos;
  }
}

}  // namespace

ScrittoreRegistro::ScrittoreRegistro(const Stato& s, CasualeRegistrato& estrazioni,
                                     std::string cartella)
    : adesso(data_ora_locale),
      s_(s),
      estrazioni_(estrazioni),
      cartella_(std::move(cartella)),
      traccia_([this](const std::string& riga) { con_estratti(riga); }) {}

void ScrittoreRegistro::nuova_partita() {
  percorso_.clear();
  if (cartella_.empty() || crea_cartella(cartella_) != 0) return;
  const std::string base = cartella_ + "/" + PREFISSO + adesso();
  std::string percorso = base + ESTENSIONE;
  for (int n = 2; esiste(percorso); ++n) percorso = base + "-" + std::to_string(n) + ESTENSIONE;

  std::string testa = righe_registro::intestazione() + "\n" +
                      righe_registro::variante(s_.tipo_gioco) + "\n" +
                      righe_registro::vittoria(s_.punti_vittoria) + "\n" +
                      righe_registro::avversari(s_.avversari == Avversari::campioni
                                                    ? iterazioni_campioni
                                                    : 0) +
                      "\n";
  for (int seggio = 1; seggio <= 4; ++seggio)
    testa += righe_registro::nome(seggio, s_.nomi[seggio]) + "\n";
  if (const int errore = sostituisci_file(percorso, testa)) {
    avvisa(Argomento::file,
           "cannot record the match in " + percorso + ": " + std::strerror(errore));
    return;
  }
  percorso_ = percorso;
  sfoltisci(cartella_);
}

void ScrittoreRegistro::su(const InizioMano& e) {
  // What was drawn before the hand began is no draw of its play.
  estrazioni_.prendi();
  // A hand put back after some plays: its beginning is in the record already.
  if (s_.giocate > 0) return;
  if (e.numero == 1) nuova_partita();
  scrivi(righe_registro::mano(e.numero) + "\n" + righe_registro::cartaio(e.cartaio) + "\n" +
         righe_registro::mazzo(s_.carte_mescolate) + "\n");
}

void ScrittoreRegistro::riprendi(const std::string& nome, int mano, int giocate) {
  percorso_.clear();
  std::string testo;
  if (nome.empty() || cartella_.empty() || leggi_file(cartella_ + "/" + nome, testo) != 0) return;
  const std::size_t fine = punto_di_ripresa(testo, mano, giocate);
  if (fine == std::string::npos) return;
  const std::string percorso = cartella_ + "/" + nome;
  if (fine < testo.size() && sostituisci_file(percorso, testo.substr(0, fine)) != 0) return;
  percorso_ = percorso;
  traccia_.riprendi(std::max(giocate, 0));
}

void ScrittoreRegistro::su(const PuntiDellaMano& e) {
  traccia_.fine(s_, e.punti[1], e.punti[2]);
  scrivi(righe_registro::totali(e.totali[1], e.totali[2]) + "\n");
}

void ScrittoreRegistro::con_estratti(const std::string& riga) {
  const std::vector<double> numeri = estrazioni_.prendi();
  std::string righe = numeri.empty() ? "" : righe_registro::estratti(numeri) + "\n";
  scrivi(righe + riga + "\n");
}

// One write for the lines of a step: they land together or not at all. A
// record that cannot be written stops for the rest of the match.
void ScrittoreRegistro::scrivi(std::string righe) {
  if (percorso_.empty()) return;
  if (const int errore = aggiungi_riga(percorso_, righe)) {
    avvisa(Argomento::file,
           "cannot record the match in " + percorso_ + ": " + std::strerror(errore));
    percorso_.clear();
  }
}

}  // namespace cartavolo
