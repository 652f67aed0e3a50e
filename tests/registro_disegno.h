// SPDX-License-Identifier: GPL-3.0-or-later
// A platform that writes down, one line each, every call that shows the game:
// what is painted, filled, outlined, printed and cleared on the surface, each
// pause with its length, the card sound, and what the window is told to move,
// show or enable. Its clock advances by the pauses alone, so the slide's frames
// come out the same on every machine. Two runs that show the same game write
// the same text.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/headless/headless.h"

namespace cartavolo::prova {

class Registro {
 public:
  void riga(const char* formato, auto... valori) {
    char buf[256];
    std::snprintf(buf, sizeof buf, formato, valori...);
    testo += buf;
    testo += '\n';
  }
  std::string testo;
};

class SuperficieRegistrata : public SuperficieNulla {
 public:
  explicit SuperficieRegistrata(Registro& r) : SuperficieNulla(1024, 768), r_(r) {}
  bool disegna() const override { return true; }
  void dipingi(int immagine, double x, double y, double w, double h) override {
    r_.riga("dipingi %d %.3f %.3f %.3f %.3f", immagine, x, y, w, h);
  }
  void riempi(double x1, double y1, double x2, double y2, Colore c) override {
    r_.riga("riempi %.3f %.3f %.3f %.3f %06X", x1, y1, x2, y2, c);
  }
  void contorno(double x1, double y1, double x2, double y2, Colore c) override {
    r_.riga("contorno %.3f %.3f %.3f %.3f %06X", x1, y1, x2, y2, c);
  }
  void stampa(double x, double y, std::string_view testo, int punti, Colore c) override {
    r_.riga("stampa %.3f %.3f %d %06X %.*s", x, y, punti, c, static_cast<int>(testo.size()),
            testo.data());
  }
  void pulisci() override { r_.riga("pulisci"); }
  void sfondo(Colore c) override {
    r_.riga("sfondo %06X", c);
    SuperficieNulla::sfondo(c);
  }

 private:
  Registro& r_;
};

// A wait with nothing queued asks `da_fare` for the user's next events.
class CicloRegistrato : public CicloVirtuale {
 public:
  explicit CicloRegistrato(Registro& r) : r_(r) {}
  void pausa(int ms, bool& scaduto) override {
    r_.riga("pausa %d", ms);
    CicloVirtuale::pausa(ms, scaduto);
  }
  void attendi(const std::function<bool()>& fatto) override {
    if (!fatto() && eventi.empty() && da_fare) da_fare();
    CicloVirtuale::attendi(fatto);
  }
  std::function<void()> da_fare;

 private:
  Registro& r_;
};

class SuoniRegistrati : public Suoni {
 public:
  explicit SuoniRegistrati(Registro& r) : r_(r) {}
  void suona_carta() override { r_.riga("suono carta"); }

 private:
  Registro& r_;
};

class FinestraRegistrata : public FinestraHeadless {
 public:
  explicit FinestraRegistrata(Registro& r) : FinestraHeadless(1024 * 15, 768 * 15), r_(r) {}
  void sposta(Controllo c, double left, double top) override {
    r_.riga("sposta controllo %d %.3f %.3f", static_cast<int>(c), left, top);
    FinestraHeadless::sposta(c, left, top);
  }
  void visibile(Controllo c, bool si) override {
    r_.riga("visibile controllo %d %d", static_cast<int>(c), si);
    FinestraHeadless::visibile(c, si);
  }
  using FinestraHeadless::visibile;
  void abilita(VoceMenu v, bool si) override {
    r_.riga("abilita voce %d %d", static_cast<int>(v), si);
    FinestraHeadless::abilita(v, si);
  }

 private:
  Registro& r_;
};

}  // namespace cartavolo::prova
