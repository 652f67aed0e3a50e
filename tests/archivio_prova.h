// SPDX-License-Identifier: GPL-3.0-or-later
// Scratch folders for the file tests, and a headless game whose program
// folder and data folder are scratch folders. Whether the program's folder
// can be written is the test's to say: running as root, every folder can.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/stadi_di_base.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "storage/impostazioni.h"
#include "storage/preferenze.h"
#include "storage/statistiche.h"

namespace cartavolo {

struct CartellaProva {
  CartellaProva() {
    char modello[] = "/tmp/cartavolo-prova-XXXXXX";
    percorso = ::mkdtemp(modello);
  }
  ~CartellaProva() { std::filesystem::remove_all(percorso); }
  CartellaProva(const CartellaProva&) = delete;
  CartellaProva& operator=(const CartellaProva&) = delete;

  std::string file(const std::string& nome) const { return percorso + "/" + nome; }
  bool c_e(const std::string& nome) const { return std::filesystem::exists(file(nome)); }
  std::string leggi(const std::string& nome) const {
    std::ifstream in(file(nome), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void scrivi(const std::string& nome, const std::string& byte) const {
    std::ofstream(file(nome), std::ios::binary) << byte;
  }

  std::string percorso;
};

struct ArchivioProva {
  ArchivioProva() : ctx(piattaforma()) {}

  Piattaforma piattaforma() {
    Piattaforma p = ph.piattaforma();
    p.cartella = programma.percorso;
    p.cartella_dati = cartella_dati();
    p.scrivibile = [this](const std::string& c) {
      return c != programma.percorso || programma_scrivibile;
    };
    return p;
  }
  // Not there until the program first needs it.
  std::string cartella_dati() const { return dati.percorso + "/cartavolo"; }
  std::string leggi_dati(const std::string& nome) const { return dati.leggi("cartavolo/" + nome); }

  PiattaformaHeadless ph;
  CartellaProva programma;
  CartellaProva dati;
  bool programma_scrivibile = true;
  Contesto ctx;
};

// The match loop's stages with the real files: the settings are read from
// the files, the panel confirms at once (after `al_pannello`, where a test
// plays the user), hands end at once, and the score sheet answers from
// `risposte` (true: "Nuova Partita"), then quits.
struct StadiArchivio : StadiDiBase {
  void leggi_impostazioni(Contesto& ctx) override {
    Set_Read(ctx);
    carica_preferenze(ctx);
  }
  void pannello_partner(Contesto& ctx) override {
    if (al_pannello) al_pannello(ctx);
    ctx.s.partner = 3;
    ctx.s.partner_confermato = true;
  }
  void gioca_mano(Contesto&) override {}
  void punteggio(Contesto& ctx) override {
    if (risposte.empty()) throw Uscita{};
    ctx.s.fine_partita = risposte.front();
    risposte.erase(risposte.begin());
  }
  void registra_partita(Contesto& ctx) override { registrazione_partita(ctx); }

  std::function<void(Contesto&)> al_pannello;
  std::vector<bool> risposte;
};

}  // namespace cartavolo
