// SPDX-License-Identifier: GPL-3.0-or-later
// A table to try the players on: a Contesto on the headless platform with the
// layout of a 1024 x 768 window, a table, hands and names given by the test,
// scripted random numbers, the table's sound and painter listening, and a
// surface that records what is painted.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/vista.h"
#include "platform/contesto.h"
#include "platform/headless/headless.h"
#include "players/pensiero.h"
#include "table/ascoltatori_tavolo.h"
#include "table/disegno.h"
#include "table/layout.h"

namespace cartavolo::prova {

// Card ids by suit and rank (10 = king): coins, cups, batons, swords.
constexpr int D(int r) {
  return r;
}
constexpr int C(int r) {
  return 10 + r;
}
constexpr int B(int r) {
  return 20 + r;
}
constexpr int S(int r) {
  return 30 + r;
}
// A played hand slot.
constexpr int G(int id) {
  return id + GIOCATA;
}

// Keeps what the players paint, fill, outline and print, in order.
class SuperficieRegistro : public SuperficieNulla {
 public:
  struct Pittura {
    int immagine;
    double x, y, w, h;
  };
  struct Riempimento {
    double x1, y1, x2, y2;
    Colore c;
  };
  struct Stampa {
    double x, y;
    std::string testo;
    int punti;
    Colore c;
  };
  SuperficieRegistro() : SuperficieNulla(1024, 768) {}
  bool disegna() const override { return true; }
  void dipingi(int immagine, double x, double y, double w, double h) override {
    pitture.push_back({immagine, x, y, w, h});
  }
  void riempi(double x1, double y1, double x2, double y2, Colore c) override {
    riempimenti.push_back({x1, y1, x2, y2, c});
  }
  void contorno(double x1, double y1, double x2, double y2, Colore c) override {
    contorni.push_back({x1, y1, x2, y2, c});
  }
  void stampa(double x, double y, std::string_view testo, int punti, Colore c) override {
    stampe.push_back({x, y, std::string(testo), punti, c});
  }
  void dimentica() {
    pitture.clear();
    riempimenti.clear();
    contorni.clear();
    stampe.clear();
  }
  std::vector<Pittura> pitture;
  std::vector<Riempimento> riempimenti;
  std::vector<Riempimento> contorni;
  std::vector<Stampa> stampe;
};

// Hands out scripted numbers; with none scripted any draw throws, so a test
// that expects no randomness fails loudly when a draw happens.
class CasualeProva : public Casuale {
 public:
  double uniforme() override { return lista_->uniforme(); }
  void riseme() override {}
  void script(std::vector<double> numeri) { lista_ = std::make_unique<CasualeLista>(numeri); }
  std::size_t usati() const { return lista_->usati(); }

 private:
  std::unique_ptr<CasualeLista> lista_ = std::make_unique<CasualeLista>(std::vector<double>{});
};

struct Posto {
  int c, r, id;
};

class Banco {
 public:
  // A turn of seat `turno` with hands of `in_mano` slots.
  explicit Banco(int turno = 2, int in_mano = 9)
      : ctx(Piattaforma{superficie, ph.ciclo, ph.suoni, ph.finestra, casuale, *ph.casuale_mazzo}),
        s(ctx.s) {
    s.turno = turno;
    s.carte_in_mano = in_mano;
    s.nomi = {"", "Player", "Matteo", "Maria", "Carlo"};
    s.larghezza_carta = 80;
    s.altezza_carta = 140;
    s.centro_x = 512;
    s.centro_y = 384;
    s.x_tavolo = 300;
    s.y_tavolo = 170;
    s.fattore_laterale = 1;
    s.velocita = 20;
    s.tipo_gioco = 0;
    aggiorna();
  }

  // Lays ids in reading order from place (1, 1).
  Banco& tavolo(std::initializer_list<int> ids) {
    int i = 0;
    for (int id : ids) {
      metti(i % COLONNE + 1, i / COLONNE + 1, id);
      ++i;
    }
    return *this;
  }
  Banco& tavolo(std::initializer_list<Posto> posti) {
    for (const Posto& p : posti) metti(p.c, p.r, p.id);
    return *this;
  }
  // A card at place (c, r), its picture element where the table draws it.
  Banco& metti(int c, int r, int id) {
    s.tavolo(c, r) = static_cast<std::uint8_t>(id);
    s.tavolo.apri_riga(r);
    const Rettangolo q = layout::posto_griglia(s, c, r);
    s.carta[id].sposta(q.left, q.top);
    aggiorna();
    return *this;
  }
  // Cards in row 2 from column 1, where the classic deal lays them.
  Banco& riga_centrale(const std::vector<int>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) metti(static_cast<int>(i) + 1, 2, ids[i]);
    return *this;
  }
  // Slots 1.. of a seat; G(id) for a played slot.
  Banco& mano(int seggio, const std::vector<int>& ids) {
    int slot = 0;
    for (int id : ids) s.mani(++slot, seggio) = static_cast<std::uint8_t>(id);
    return *this;
  }
  Banco& nome(const std::string& n) {
    s.nomi[s.turno] = n;
    return *this;
  }
  Banco& estrazioni(std::vector<double> numeri) {
    casuale.script(std::move(numeri));
    return *this;
  }

  // posti_vuoti and somma_tavolo as the moves recount them: twelve less the
  // cards on the whole table (none below 0), and the sum of their ranks.
  void aggiorna() {
    int carte = 0;
    s.somma_tavolo = 0;
    for (int r = 1; r <= RIGHE_MAX; ++r)
      for (int c = 1; c <= COLONNE; ++c) {
        const int id = s.tavolo(c, r);
        carte += id != 0;
        s.somma_tavolo += id != 0 ? valore(id) : 0;
      }
    s.posti_vuoti = std::max(0, POSTI - carte);
  }

  // A computer turn's thinking, on the view of seat turno as the state stands
  // now: the procedures of the rules and of the choice are tried on it.
  Pensiero& pensa() {
    vista_ = vista_di(s, s.turno);
    pensiero_.emplace(vista_, opzioni_);
    return *pensiero_;
  }

  PiattaformaHeadless ph;
  SuperficieRegistro superficie;
  CasualeProva casuale;
  Contesto ctx;
  Stato& s;
  AscoltatoriTavolo ascoltatori{ctx};

 private:
  Vista vista_;
  Opzioni opzioni_;
  std::optional<Pensiero> pensiero_;
};

// A plausible state in the middle of a classic hand, with seat `turno` (2..4)
// to play: 36 cards dealt nine to a seat, some slots played, and a table of
// cards taken from the four dealt to it and those played. Which cards are
// missing from the table went to the piles.
inline void stato_a_caso(Banco& b, std::mt19937_64& gen) {
  Stato& s = b.s;
  auto fino_a = [&gen](int n) { return std::uniform_int_distribution<int>(0, n)(gen); };
  std::array<int, NUM_CARTE> mazzo;
  for (int i = 0; i < NUM_CARTE; ++i) mazzo[i] = i + 1;
  std::shuffle(mazzo.begin(), mazzo.end(), gen);

  s.turno = 2 + fino_a(2);
  s.carte_in_mano = 9;
  static const char* const nomi[] = {"Matteo", "Maria", "Carlo", "Giulia"};
  for (int seggio = 2; seggio <= 4; ++seggio) s.nomi[seggio] = nomi[fino_a(3)];

  std::vector<int> visti(mazzo.begin() + 36, mazzo.end());  // the table's deal
  for (int seggio = 1; seggio <= 4; ++seggio) {
    const int giocate = seggio == s.turno ? fino_a(8) : fino_a(9);
    std::array<int, 9> slot{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::shuffle(slot.begin(), slot.end(), gen);
    for (int i = 1; i <= 9; ++i)
      s.mani(i, seggio) = static_cast<std::uint8_t>(mazzo[(seggio - 1) * 9 + i - 1]);
    for (int k = 0; k < giocate; ++k) {
      visti.push_back(s.mani(slot[k], seggio));
      s.mani(slot[k], seggio) += GIOCATA;
    }
  }

  s.tavolo.svuota();
  std::shuffle(visti.begin(), visti.end(), gen);
  const int n_visti = static_cast<int>(visti.size());
  // Mostly a few cards, sometimes none, sometimes a crowded table, and now and
  // then a full one with cards laid past the twelve places.
  const int caso = fino_a(19);
  const int quante = std::min(n_visti, caso == 0  ? POSTI + 1 + fino_a(3)
                                       : caso < 5 ? fino_a(12)
                                                  : fino_a(5));
  std::array<int, POSTI> posti;
  for (int i = 0; i < POSTI; ++i) posti[i] = i;
  std::shuffle(posti.begin(), posti.end(), gen);
  for (int k = 0; k < quante; ++k) {
    if (k < POSTI)
      b.metti(posti[k] % COLONNE + 1, posti[k] / COLONNE + 1, visti[k]);
    else
      b.metti(k - POSTI + 1, RIGHE + 1, visti[k]);
  }
  b.aggiorna();
}

// The human's turn, waiting for a card.
inline Banco& in_attesa_di_carta(Banco& b) {
  b.s.fase = Fase::gioco1;
  b.s.blocco_scelta = false;
  return b;
}

// The table cards marked for a capture.
inline std::set<int> segnate(const Banco& b) {
  std::set<int> ids;
  for (int id = 1; id <= NUM_CARTE; ++id)
    if (selezionata(b.ctx, id)) ids.insert(id);
  return ids;
}

}  // namespace cartavolo::prova
