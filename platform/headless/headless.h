// SPDX-License-Identifier: GPL-3.0-or-later
// The headless platform for tests and the simulator: nothing is drawn, time is
// virtual (a pause costs nothing and advances a clock), the window keeps the
// state of its controls and menus so that tests can read it.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/piattaforma.h"

namespace cartavolo {

class SuperficieNulla : public Superficie {
 public:
  SuperficieNulla(double w, double h) : w_(w), h_(h) {}
  bool disegna() const override { return false; }
  double larghezza() const override { return w_; }
  double altezza() const override { return h_; }
  void dipingi(int, double, double, double, double) override {}
  void riempi(double, double, double, double, Colore) override {}
  void contorno(double, double, double, double, Colore) override {}
  void stampa(double, double, std::string_view, int, Colore) override {}
  // A monospaced guess: enough for the layout, which only erases with it.
  Rettangolo riquadro_testo(double x, double y, std::string_view t, int punti) const override {
    return {x, y, t.size() * punti * 0.8, punti * 1.6};
  }
  Colore pixel(double, double) const override { return sfondo_; }
  void pulisci() override {}
  void sfondo(Colore c) override { sfondo_ = c; }

 private:
  double w_, h_;
  Colore sfondo_ = 0;
};

// Raised when a wait could never end: nothing headless can raise its flag.
struct AttesaSenzaFine : std::logic_error {
  AttesaSenzaFine() : std::logic_error("a headless wait has nothing left to wait for") {}
};

// Time is virtual and nothing arrives by itself: a test queues the events
// (presses, menu commands) that the user would make. Each wait serves them one
// at a time until its flag holds; with nothing left to serve it sleeps until
// the next wake-up that work on another thread still owes (sveglia), for at
// most MAX_ATTESA_REALE of real time, and with none owed, or none in time, it
// throws AttesaSenzaFine. Pumps and pauses serve no queued event, so an event
// queued for a wait is not used up by the pauses before it; a test that wants
// events in the middle of pumps and pauses sets ad_ogni_pompa.
class CicloVirtuale : public CicloEventi {
 public:
  static constexpr std::chrono::seconds MAX_ATTESA_REALE{30};

  CicloVirtuale();
  void attendi(const std::function<bool()>& fatto) override;
  void pompa() override;
  void pausa(int ms, bool& scaduto) override;
  std::function<void()> sveglia() override;

  std::deque<std::function<void()>> eventi;
  std::function<void()> ad_ogni_pompa;

  double adesso_ms() const override { return static_cast<double>(adesso_ms_); }
  // How many times events were served: every wait, pump and pause counts one.
  long pompe() const { return pompe_; }

 private:
  // The wake-ups owed and those arrived, shared with the threads that owe them.
  struct Sveglie {
    std::mutex m;
    std::condition_variable arrivo;
    int dovute = 0;
    int arrivate = 0;
  };
  // Waits for one wake-up owed; false when none is owed or none came in time.
  bool attendi_sveglia();

  long long adesso_ms_ = 0;
  long pompe_ = 0;
  std::shared_ptr<Sveglie> sveglie_;
};

class FinestraHeadless : public Finestra {
 public:
  FinestraHeadless(double larghezza_twips, double altezza_twips)
      : larghezza_(larghezza_twips), altezza_(altezza_twips) {}
  double larghezza_twips() const override { return larghezza_; }
  double altezza_twips() const override { return altezza_; }
  bool minimizzata() const override { return minimizzata_; }
  // The user resizes or minimises the window.
  void ridimensiona(double larghezza_twips, double altezza_twips) {
    larghezza_ = larghezza_twips;
    altezza_ = altezza_twips;
  }
  bool minimizzata_ = false;
  void mostra() override { mostrata = true; }

  Rettangolo geometria(Controllo c) const override;
  void sposta(Controllo c, double left, double top) override;
  void dimensiona(Controllo c, double width, double height) override;
  void visibile(Controllo c, bool si) override { controllo(c).visibile = si; }
  bool visibile(Controllo c) const override;
  void testo(Controllo c, const std::string& t) override { controllo(c).testo = t; }
  std::string testo(Controllo c) const override;
  void colore(Controllo c, Colore sfondo) override { controllo(c).colore = sfondo; }
  Colore colore(Controllo c) const { return controllo(c).colore; }
  void barre_statistiche(int top_rossa, int top_verde, bool visibili) override {
    barre = {top_rossa, top_verde, visibili};
  }
  void in_primo_piano(Controllo c) override { controllo(c).primo_piano = ++primi_piani_; }
  // When the control was last brought to the front (0 for never): of two
  // controls the one with the higher number lies above.
  int primo_piano(Controllo c) const { return controllo(c).primo_piano; }

  void spunta(VoceMenu v, bool si) override { menu_[static_cast<int>(v)].spuntata = si; }
  void abilita(VoceMenu v, bool si) override { menu_[static_cast<int>(v)].abilitata = si; }
  bool spuntata(VoceMenu v) const;
  bool abilitata(VoceMenu v) const;

  bool domanda_si_no(const std::string& t) override {
    domande.push_back(t);
    return risposta_si;
  }
  Risposta domanda_si_no_annulla(const std::string& t, const std::string& titolo) override {
    domande.push_back(t);
    titoli.push_back(titolo);
    return risposta;
  }
  void messaggio(const std::string& t) override { messaggi.push_back(t); }
  void beep() override { ++beep_suonati; }

  struct Barre {
    int top_rossa = 2640, top_verde = 2640;
    bool visibili = false;
  };

  bool mostrata = false;
  bool risposta_si = true;
  Risposta risposta = Risposta::si;  // the answer to Yes/No/Cancel
  std::vector<std::string> domande;
  std::vector<std::string> titoli;  // of the Yes/No/Cancel questions
  std::vector<std::string> messaggi;
  int beep_suonati = 0;
  Barre barre;

 private:
  struct StatoControllo {
    Rettangolo r{0, 0, 100, 30};
    bool visibile = false;
    std::string testo;
    Colore colore = 0;
    int primo_piano = 0;
  };
  struct StatoVoce {
    bool spuntata = false;
    bool abilitata = true;
  };
  StatoControllo& controllo(Controllo c) { return controlli_[static_cast<int>(c)]; }
  const StatoControllo& controllo(Controllo c) const { return controlli_[static_cast<int>(c)]; }

  double larghezza_, altezza_;
  int primi_piani_ = 0;
  std::array<StatoControllo, NUM_CONTROLLI> controlli_;
  std::array<StatoVoce, NUM_VOCI_MENU> menu_;
};

// The whole headless platform, owning its parts. 1024 x 768 pixels by default,
// at 15 twips per pixel.
struct PiattaformaHeadless {
  explicit PiattaformaHeadless(std::uint64_t seme = 1, double w = 1024, double h = 768);

  Piattaforma piattaforma();

  SuperficieNulla superficie;
  CicloVirtuale ciclo;
  SuoniMuti suoni;
  FinestraHeadless finestra;
  std::unique_ptr<Casuale> casuale;
  std::unique_ptr<Casuale> casuale_mazzo;
};

}  // namespace cartavolo
