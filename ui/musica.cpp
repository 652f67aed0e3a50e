// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/musica.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>

#include "model/avvisi.h"
#include "platform/contesto.h"

namespace cartavolo {

namespace {

namespace fs = std::filesystem;

constexpr char ESTENSIONE[] = ".mid";
// A header chunk and one track header are the least a MIDI file holds; past a
// few megabytes it is no song of ours and would only fill the memory.
constexpr std::uintmax_t MINIMO_BYTE = 22;
constexpr std::uintmax_t MASSIMO_BYTE = 4u << 20;

bool nome_di_brano(const std::string& nome) {
  const std::size_t n = sizeof(ESTENSIONE) - 1;
  return nome.size() > n && nome.compare(nome.size() - n, n, ESTENSIONE) == 0;
}

// Name order ignoring the case of ASCII letters; equal names by their bytes.
bool prima(const Brano& a, const Brano& b) {
  const auto minuscola = [](unsigned char c) { return std::tolower(c); };
  const bool minore = std::lexicographical_compare(
      a.file.begin(), a.file.end(), b.file.begin(), b.file.end(),
      [&](unsigned char x, unsigned char y) { return minuscola(x) < minuscola(y); });
  const bool maggiore = std::lexicographical_compare(
      b.file.begin(), b.file.end(), a.file.begin(), a.file.end(),
      [&](unsigned char x, unsigned char y) { return minuscola(x) < minuscola(y); });
  if (minore != maggiore) return minore;
  return a.file < b.file;
}

}  // namespace

std::vector<Brano> elenca_brani(const std::string& cartella) {
  std::vector<Brano> brani;
  std::error_code err;
  fs::directory_iterator it(cartella, err);
  for (; !err && it != fs::directory_iterator(); it.increment(err)) {
    const std::string nome = it->path().filename().string();
    if (!nome_di_brano(nome)) continue;
    // status() follows links: a link to a pipe or a folder is no song either.
    std::error_code e;
    if (!fs::is_regular_file(it->status(e)) || e) continue;
    const std::uintmax_t byte = fs::file_size(it->path(), e);
    if (e || byte < MINIMO_BYTE || byte > MASSIMO_BYTE) continue;
    brani.push_back({nome.substr(0, nome.size() - (sizeof(ESTENSIONE) - 1)), nome});
  }
  std::sort(brani.begin(), brani.end(), prima);
  if (brani.size() > MAX_BRANI) brani.resize(MAX_BRANI);
  return brani;
}

Musica::Musica(Contesto& ctx, LettoreMusica& lettore, MenuMusica& menu)
    : ctx_(ctx), lettore_(lettore), menu_(menu) {
  lettore_.al_termine = [this](int risultato) { MMC1_Done(risultato); };
}

Musica::~Musica() {
  lettore_.al_termine = nullptr;
}

void Musica::riempi_menu(const std::string& cartella_musica) {
  cartella_ = cartella_musica;
  std::error_code e;
  if (!fs::is_directory(cartella_musica, e))
    avvisa(Argomento::musica, "no music folder " + cartella_musica);
  brani_ = elenca_brani(cartella_musica);
  std::vector<std::string> didascalie;
  for (const Brano& b : brani_) didascalie.push_back(b.didascalia);
  menu_.canzoni(didascalie);
  menu_.abilita_sequenziale(!brani_.empty());
}

void Musica::avvia() {
  int& musica = ctx_.s.musica;
  if (musica == 0 || brani_.empty()) {
    musica = 0;
    menu_.spunta_nessuna(true);
    return;
  }
  if (musica == MUSICA_SEQUENZIALE) {
    menu_.spunta_sequenziale(true);
    musica = 0;
    MMC1_Done(FINE_NATURALE);
    return;
  }
  // A saved song only tells that one song is wanted: which one is left to chance.
  Casuale& caso = ctx_.p.casuale;
  caso.riseme();
  const int k = std::min(numero_brani(), static_cast<int>(numero_brani() * caso.uniforme() + 1));
  suona_brano(k);
  togli_spunte_canzoni();
  menu_.spunta_nessuna(false);
  menu_.spunta_sequenziale(false);
  menu_.spunta_canzone(k, true);
  musica = 0;
}

void Musica::canzoni_Click(int indice) {
  if (indice < 1 || indice > numero_brani()) return;
  togli_spunte_canzoni();
  menu_.spunta_canzone(indice, true);
  menu_.spunta_nessuna(false);
  menu_.spunta_sequenziale(false);
  ctx_.s.musica = indice;
  scrivi();
  suona_brano(indice);
}

void Musica::all_Click() {
  if (brani_.empty()) return;
  togli_spunte_canzoni();
  menu_.spunta_nessuna(false);
  menu_.spunta_sequenziale(true);
  ctx_.s.musica = MUSICA_SEQUENZIALE;
  scrivi();
  ctx_.s.musica = 0;
  MMC1_Done(FINE_NATURALE);
}

void Musica::nomusic_Click() {
  togli_spunte_canzoni();
  menu_.spunta_nessuna(true);
  menu_.spunta_sequenziale(false);
  ctx_.s.musica = 0;
  scrivi();
  lettore_.chiudi();
}

void Musica::MMC1_Done(int risultato) {
  if (risultato != FINE_NATURALE || brani_.empty()) return;
  if (!menu_.sequenziale_spuntata()) {
    // One song repeats. With "Nessuna" the player is closed and nothing sounds.
    lettore_.suona();
    return;
  }
  // The next song in turn; one that cannot play passes to the one after it,
  // at most once round the list.
  const int n = numero_brani();
  int& musica = ctx_.s.musica;
  for (int prova = 0; prova < n; ++prova) {
    if (musica < 0 || musica >= n) musica = 0;
    const int p = musica;
    musica = p + 1;
    menu_.spunta_canzone(p == 0 ? n : p, false);
    menu_.spunta_canzone(musica, true);
    if (suona_brano(musica)) return;
  }
}

bool Musica::suona_brano(int indice) {
  lettore_.chiudi();
  const std::string file = (fs::path(cartella_) / brani_[indice - 1].file).string();
  return lettore_.apri(file) && lettore_.suona();
}

void Musica::togli_spunte_canzoni() {
  for (int i = 1; i <= numero_brani(); ++i) menu_.spunta_canzone(i, false);
}

void Musica::scrivi() {
  if (scrivi_impostazioni) scrivi_impostazioni();
}

}  // namespace cartavolo
