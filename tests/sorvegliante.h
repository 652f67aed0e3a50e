// SPDX-License-Identifier: GPL-3.0-or-later
// Watches hands play by play, whoever plays them (the simulator, random
// presses, the real window), and reports through gtest what must never
// happen: a card in two places or in none, a slot played twice, a capture the
// rules do not allow, a stray capture mark, grid counts that disagree with the
// grid, a hand whose bookkeeping or points are not those of the cards each
// team was seen to take.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include <optional>

#include "platform/contesto.h"
#include "scoring/punti.h"
#include "scoring/settanta.h"
#include "table/disegno.h"

namespace cartavolo::prova {

class Sorvegliante : public Ascoltatore {
 public:
  static constexpr long MAX_GUASTI_RIPORTATI = 10;

  // Stands between the hand loop and the seats' inputs as they are now, and
  // listens to the moves. Call after the seats are set and before the game runs.
  void sorveglia(Contesto& ctx) {
    for (int seggio = 1; seggio <= 4; ++seggio) {
      seggi_[seggio] = std::make_unique<Seggio>(*this, ctx, ctx.giocatori[seggio], seggio);
      ctx.giocatori[seggio] = seggi_[seggio].get();
    }
    s_ = &ctx.s;
    iscrizione_.emplace(ctx.eventi, *this);
  }

  // Put before every failure, to find the run again (a seed, a hand).
  std::string contesto;
  long giocate = 0;  // plays seen in all
  long mani = 0;     // hands begun
  long finite = 0;   // hands checked at their end
  long guasti = 0;   // failures reported

  void su(const FineGiocata& f) override {
    const Stato& s = *s_;
    const Mossa& e = f.mossa;
    ++giocate;
    ++giocate_mano_;
    verifica(e.seggio == seggio_ && e.carta == carta_,
             "the move carried out is not the one chosen");
    verifica(s.giocate == giocate_mano_, "giocate does not count the plays");
    verifica(s.mani(e.posto, e.seggio) == e.carta + GIOCATA, "the slot is not marked played");
    std::vector<int> atteso = tavolo_prima_;
    if (e.presa()) {
      auto& presi = presi_[coppia(e.seggio)];
      presi.set(static_cast<std::size_t>(e.carta));
      for (int id : e.prese) {
        presi.set(static_cast<std::size_t>(id));
        std::erase(atteso, id);
      }
    } else {
      atteso.push_back(e.carta);
      verifica(s.tavolo(e.colonna, e.riga) == e.carta, "the laid card is not where it was laid");
    }
    verifica(ordinati(atteso) == ordinati(sul_tavolo(s)),
             "the table is not the one before the play with the play made");
    const bool scopa = sul_tavolo(s).empty() && s.giocate != s.giocate_per_mano();
    verifica(f.scopa == scopa, "a sweep counted or missed");
    scope_[coppia(e.seggio)] += f.scopa;
    tavolo_dopo_ = sul_tavolo(s);
    controlla_conti(s);
    controlla_carte(s, true);
  }

  void su(const RaccoltaFinale& e) override {
    const Stato& s = *s_;
    const std::vector<int> resto = tavolo_dopo_;  // what the last play left
    std::vector<int> prese(e.carte.begin(), e.carte.end());
    verifica(ordinati(prese) == ordinati(resto),
             "the collection took other cards than the table's");
    verifica(resto.empty() || e.seggio == s.ultimo_presa,
             "the rest went to another than the last capturer");
    verifica(sul_tavolo(s).empty(), "the collection left cards on the table");
    verifica(s.scope_coppia[elemento_coppia(e.seggio)] == scope_[coppia(e.seggio)],
             "the end-of-hand collection counted a sweep");
    for (int id : resto) presi_[coppia(e.seggio)].set(static_cast<std::size_t>(id));
    controlla_carte(s, false);
  }

  // After Gioco, before scoring: team 1's bookkeeping, its coins, the
  // settebello, the sweeps and the team-2 list against the cards seen going to
  // each team; returns the hand's points recomputed from those cards.
  PuntiMano controlla_fine_mano(const Stato& s) {
    ++finite;
    verifica(giocate_mano_ == s.giocate_per_mano(),
             "the hand ended after the wrong number of plays");
    verifica((presi_[1] & presi_[2]).none() && (presi_[1] | presi_[2]).count() == NUM_CARTE,
             "the two teams' cards are not the deck");
    Stato r;
    for (int id = 1; id <= NUM_CARTE; ++id)
      if (presi_[1][static_cast<std::size_t>(id)]) {
        r.carte_prese[++r.num_prese] = id;
        r.num_denari += denaro(id);
        r.settebello_preso |= settebello(id);
      }
    for (int id = 1, k = r.num_prese; id <= NUM_CARTE; ++id)
      if (presi_[2][static_cast<std::size_t>(id)]) r.carte_prese[++k] = id;
    r.scope_coppia = {scope_[1], 0, scope_[2]};
    calcsettanta(r);
    verifica(s.num_prese == r.num_prese && s.num_denari == r.num_denari &&
                 s.settebello_preso == r.settebello_preso,
             "team 1's count, coins or settebello");
    verifica(insieme(s.carte_prese, 1, s.num_prese) == presi_[1], "team 1's cards");
    verifica(std::equal(s.carte_prese.begin() + s.num_prese + 1, s.carte_prese.end(),
                        r.carte_prese.begin() + r.num_prese + 1),
             "team 2's cards, ascending after team 1's");
    verifica(s.scope_coppia == r.scope_coppia, "the sweeps of the hand");
    verifica(s.vince_settanta == r.vince_settanta && s.pos_settanta == r.pos_settanta,
             "the primiera");
    return punti_mano(r);
  }

  // A check that does not hold goes to gtest with where it happened.
  void verifica(bool vero, const char* cosa) {
    if (vero) return;
    if (++guasti > MAX_GUASTI_RIPORTATI) return;  // one fault often breaks every later play
    ADD_FAILURE() << contesto << " hand " << mani << " play " << giocate_mano_ << " seat "
                  << seggio_ << " card " << carta_ << ": " << cosa;
  }

 private:
  class Seggio : public Giocatore {
   public:
    Seggio(Sorvegliante& v, const Contesto& ctx, Giocatore* dentro, int seggio)
        : v_(v), ctx_(ctx), dentro_(dentro), seggio_(seggio) {}
    bool pensa_nella_pausa() const override { return dentro_->pensa_nella_pausa(); }
    void prepara(const Vista& vista) override { dentro_->prepara(vista); }
    Scelta gioca(const Vista& vista) override {
      v_.prima(ctx_.s, seggio_);
      const Scelta scelta = dentro_->gioca(vista);
      v_.dopo(ctx_, seggio_, scelta);
      return scelta;
    }

   private:
    Sorvegliante& v_;
    const Contesto& ctx_;
    Giocatore* dentro_;
    int seggio_;
  };

  static std::vector<int> sul_tavolo(const Stato& s) {
    std::vector<int> ids;
    for (int r = 1; r <= s.tavolo.righe(); ++r)
      for (int c = 1; c <= COLONNE; ++c)
        if (s.tavolo(c, r) != 0) ids.push_back(s.tavolo(c, r));
    return ids;
  }
  static std::vector<int> ordinati(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
  // The cards at v(da..a), as a set.
  template <class V>
  static std::bitset<NUM_CARTE + 1> insieme(const V& v, int da, int a) {
    std::bitset<NUM_CARTE + 1> b;
    for (int i = da; i <= a; ++i)
      if (v[i] >= 1 && v[i] <= NUM_CARTE) b.set(static_cast<std::size_t>(v[i]));
    return b;
  }

  void prima(const Stato& s, int seggio) {
    if (s.giocate == 0) {  // a new hand
      ++mani;
      giocate_mano_ = 0;
      presi_ = {};
      scope_ = {};
      seggio_ = 0;
    }
    verifica(seggio_ == 0 || seggio == seggio_dopo(seggio_), "a seat played out of order");
    verifica(s.turno == seggio, "turno is not the seat playing");
    seggio_ = seggio;
    carta_ = 0;
    mani_prima_ = s.mani;
    tavolo_prima_ = sul_tavolo(s);
  }

  // The seat's decision against the state it decided on. The human's seat
  // plays its card as it picks it; a computer seat changes nothing.
  void dopo(const Contesto& ctx, int seggio, const Scelta& scelta) {
    const Stato& s = ctx.s;
    const Mossa& m = scelta.mossa;
    carta_ = m.carta;
    const int posto = m.posto;
    verifica(m.seggio == seggio, "the move names another seat");
    if (posto < 1 || posto > s.carte_in_mano || carta_ < 1 || carta_ > NUM_CARTE) {
      verifica(false, "no card or slot chosen");
      return;
    }
    verifica(mani_prima_(posto, seggio) == carta_, "the card was not unplayed at its slot");
    Mani atteso = mani_prima_;
    if (seggio == 1) atteso(posto, seggio) = static_cast<std::uint8_t>(carta_ + GIOCATA);
    verifica(atteso == s.mani, seggio == 1 ? "another slot changed" : "deciding changed a hand");
    verifica(ordinati(sul_tavolo(s)) == ordinati(tavolo_prima_),
             "the table changed before the move");
    controlla_presa(ctx, scelta);
  }

  // The move against the capture rules: one card of the played rank when the
  // table has one, else two or more whose ranks add up to it. The cards the
  // human marked, or those a computer's steps mark, are exactly the move's.
  // Seat 1 may not lay a card that can take.
  void controlla_presa(const Contesto& ctx, const Scelta& scelta) {
    const int seggio = scelta.mossa.seggio;
    const int rango = valore(carta_);
    bool uguale = false;
    std::vector<int> minori;
    for (int id : tavolo_prima_) {
      uguale |= valore(id) == rango;
      if (valore(id) < rango) minori.push_back(id);
    }
    const std::vector<int> mossa(scelta.mossa.prese.begin(), scelta.mossa.prese.end());
    const int n = static_cast<int>(mossa.size());
    std::vector<int> segnate;
    if (seggio == 1) {
      for (int id : tavolo_prima_)
        if (selezionata(ctx, id)) segnate.push_back(id);
    } else {
      for (const Passo& p : scelta.passi)
        if (p.tipo == Passo::Tipo::segna) segnate.push_back(p.carta);
    }
    verifica(ordinati(segnate) == ordinati(mossa), "the marks are not the move's");
    if (n > 0) {
      int somma = 0;
      for (int id : mossa) somma += id >= 1 && id <= NUM_CARTE ? valore(id) : 100;
      verifica(somma == rango, "the cards taken do not add up to the card played");
      verifica(uguale ? n == 1 : n >= 2, "a sum taken where a card of equal rank lay");
    } else if (seggio == 1) {
      verifica(!uguale && !somma_possibile(minori, rango), "seat 1 laid a card that could take");
    }
  }

  // What the capture check finds: a set of two or more lower cards adding up
  // to the rank, searched among 2 to 8 of them.
  static bool somma_possibile(const std::vector<int>& minori, int rango) {
    const int n = static_cast<int>(minori.size());
    if (n < 2 || n > 8) return false;
    for (int f = 1; f < (1 << n); ++f) {
      int somma = 0, quante = 0;
      for (int i = 0; i < n; ++i)
        if (f >> i & 1) {
          somma += valore(minori[static_cast<std::size_t>(i)]);
          ++quante;
        }
      if (quante >= 2 && somma == rango) return true;
    }
    return false;
  }

  void controlla_conti(const Stato& s) {
    const std::vector<int> ids = sul_tavolo(s);
    int somma = 0;
    for (int id : ids) somma += valore(id);
    verifica(s.posti_vuoti == std::max(0, POSTI - static_cast<int>(ids.size())), "posti_vuoti");
    verifica(s.somma_tavolo == somma, "somma_tavolo");
  }

  // Every card once: unplayed in a hand, on the table, or taken by a team.
  // Team 1's bookkeeping holds what team 1 was seen to take, each card once.
  void controlla_carte(const Stato& s, bool con_tavolo) {
    std::array<int, NUM_CARTE + 1> volte{};
    for (int q = 1; q <= 4; ++q)
      for (int slot = 1; slot <= s.carte_in_mano; ++slot)
        if (s.mani(slot, q) >= 1 && s.mani(slot, q) <= NUM_CARTE) ++volte[s.mani(slot, q)];
    if (con_tavolo)
      for (int id : sul_tavolo(s)) ++volte[static_cast<std::size_t>(id)];
    for (int id = 1; id <= NUM_CARTE; ++id)
      volte[static_cast<std::size_t>(id)] +=
          presi_[1][static_cast<std::size_t>(id)] + presi_[2][static_cast<std::size_t>(id)];
    bool ognuna_una = true;
    for (int id = 1; id <= NUM_CARTE; ++id) ognuna_una &= volte[static_cast<std::size_t>(id)] == 1;
    verifica(ognuna_una, "a card in two places or in none");
    verifica(s.num_prese >= 0 && s.num_prese <= NUM_CARTE &&
                 insieme(s.carte_prese, 1, s.num_prese) == presi_[1] &&
                 static_cast<std::size_t>(s.num_prese) == presi_[1].count(),
             "team 1's bookkeeping is not what team 1 took");
  }

  std::array<std::unique_ptr<Seggio>, 5> seggi_;
  const Stato* s_ = nullptr;
  std::optional<Iscrizione> iscrizione_;
  std::array<std::bitset<NUM_CARTE + 1>, 3> presi_;  // teams 1 and 2
  std::array<int, 3> scope_{};
  int giocate_mano_ = 0;
  int seggio_ = 0;
  int carta_ = 0;
  Mani mani_prima_;
  std::vector<int> tavolo_prima_;
  std::vector<int> tavolo_dopo_;
};

}  // namespace cartavolo::prova
