// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/campione.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "platform/casuale.h"
#include "players/mano_simulata.h"

namespace cartavolo {

namespace {

// A null pointer means nobody can stop the search.
bool fermato(const std::atomic<bool>* fermati) {
  return fermati != nullptr && fermati->load(std::memory_order_relaxed);
}

// The moves that take the whole table and count as a sweep (not the hand's last play).
std::vector<Mossa> scope(const Vista& v, const std::vector<Mossa>& mosse) {
  // A capture counts as a sweep only if it takes every table card. If the cards played so far plus
  // this one make four hands' worth (39 played with 10 cards each), this is the hand's last play,
  // and nothing is returned.
  int sul_tavolo = 0, giocate = 0;
  for (int r = 1; r <= v.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c) sul_tavolo += v.tavolo(c, r) != 0;
  for (int id = 1; id <= NUM_CARTE; ++id) giocate += v.uscite[id];
  std::vector<Mossa> tutte;
  if (giocate + 1 == 4 * v.carte_in_mano) return tutte;
  for (const Mossa& m : mosse)
    if (m.presa() && m.prese.size() == sul_tavolo) tutte.push_back(m);
  return tutte;
}

Scelta scelta_di(const Mossa& m) {
  Scelta s{m, {}};
  for (int id : m.prese) s.passi.aggiungi(Passo::segna(id));
  return s;
}

// Sequential halving: the budget is spread over rounds; in each, every move
// still in play is played out on the same fresh deals (so that the deal's
// luck weighs alike on all of them), and the better half goes on.
class Ricerca {
 public:
  Ricerca(const Vista& v, std::vector<Mossa> mosse, const OpzioniCampione& o,
          const std::atomic<bool>* fermati)
      : mano_(v), mosse_(std::move(mosse)), opzioni_(o), fermati_(fermati),
        somma_(mosse_.size()), volte_(mosse_.size()) {}

  const Mossa& migliore() {
    // Indices into mosse_, in their original order. giri = ceil(log2(n)): 5 moves give 3 rounds, 5
    // to 3 to 2, which leaves one move at the end.
    std::vector<int> in_gioco(mosse_.size());
    std::iota(in_gioco.begin(), in_gioco.end(), 0);
    CasualeSeme semi(opzioni_.seme);
    const int giri = static_cast<int>(std::ceil(std::log2(static_cast<double>(mosse_.size()))));
    long resto = std::max(opzioni_.iterazioni, 1);
    for (int giro = 0; giro < giri && in_gioco.size() > 1 && resto > 0; ++giro) {
      // The remaining budget is shared evenly over the moves and rounds left. For 4000 iterations
      // and 5 moves: 4000/(5*3) = 266 each, leaving 2670. Then 2670/(3*2) = 445, leaving 1335.
      // Then 1335/2 = 667. Each move gets at least one playout.
      const long per_mossa =
          std::max<long>(1, resto / (static_cast<long>(in_gioco.size()) * (giri - giro)));
      for (long j = 0; j < per_mossa && resto > 0; ++j) {
        // One seed per j, reused by every move in play. Each restarts its stream from it, so all
        // are tried on the same deal.
        const std::uint64_t seme = seme_intero(semi);
        for (int i : in_gioco) {
          // On a stop, the best mean so far wins. A move not yet played out ranks last, and if
          // none has been, the first move is kept.
          if (fermato(fermati_)) return scelta_corrente(in_gioco);
          CasualeSeme casuale(seme);
          mano_.distribuisci(casuale);
          mano_.gioca(mosse_[static_cast<std::size_t>(i)]);
          somma_[static_cast<std::size_t>(i)] += mano_.fino_in_fondo(casuale);
          ++volte_[static_cast<std::size_t>(i)];
          --resto;
        }
      }
      ordina(in_gioco);
      // The better half, rounded up, goes on: 5 keeps 3, 3 keeps 2.
      in_gioco.resize((in_gioco.size() + 1) / 2);
    }
    return scelta_corrente(in_gioco);
  }

 private:
  double media(int i) const {
    const auto k = static_cast<std::size_t>(i);
    return volte_[k] == 0 ? -1e9 : somma_[k] / volte_[k];
  }
  // Best mean first; equal means keep the moves' order.
  void ordina(std::vector<int>& in_gioco) const {
    std::stable_sort(in_gioco.begin(), in_gioco.end(),
                     [this](int a, int b) { return media(a) > media(b); });
  }
  const Mossa& scelta_corrente(std::vector<int> in_gioco) const {
    ordina(in_gioco);
    return mosse_[static_cast<std::size_t>(in_gioco.front())];
  }

  ManoSimulata mano_;
  std::vector<Mossa> mosse_;
  // A reference: the options must outlive the search, as they do inside decidi_campione.
  const OpzioniCampione& opzioni_;
  const std::atomic<bool>* fermati_;
  std::vector<double> somma_;
  std::vector<int> volte_;
};

}  // namespace

Scelta decidi_campione(const Vista& vista, const OpzioniCampione& opzioni,
                       const std::atomic<bool>* fermati) {
  Opzioni stanza;
  // stanza is only scratch space for the option lists that mosse_legali fills.
  std::vector<Mossa> mosse = mosse_legali(vista, stanza);
  if (mosse.empty()) throw std::logic_error("decidi_campione: the seat has no card left to play");
  // When a sweep is possible, only the sweeping moves are searched.
  std::vector<Mossa> sicure = scope(vista, mosse);
  if (!sicure.empty()) mosse = std::move(sicure);
  if (mosse.size() == 1) return scelta_di(mosse.front());
  Ricerca ricerca(vista, std::move(mosse), opzioni, fermati);
  return scelta_di(ricerca.migliore());
}

}  // namespace cartavolo
