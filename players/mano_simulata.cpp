// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/mano_simulata.h"

#include <algorithm>

#include "model/applica.h"
#include "players/conto_mano.h"
#include "players/pensiero.h"
#include "players/regole_presa.h"

namespace cartavolo {

namespace {

// The quick rule's weights, in points of the hand: a card towards the most
// cards, a coin, the settebello, the primiera's best cards, and a sweep.
constexpr double SCOPA = 1.0;
double peso(int id) {
  double p = 0.1;
  if (denaro(id)) p += 0.12;
  if (settebello(id)) p += 0.9;
  const int v = valore(id);
  if (v == 7) p += 0.3;
  if (v == 6) p += 0.12;
  if (v == 1) p += 0.06;
  return p;
}

// A played slot of a hand the search deals fewer cards to than it has room for.
constexpr std::uint8_t SLOT_VUOTO = GIOCATA + NUM_CARTE;

}  // namespace

std::vector<Mossa> mosse_legali(const Vista& vista, Opzioni& opzioni) {
  Pensiero p(vista, opzioni);
  cerca_prese(p);
  std::vector<Mossa> mosse;
  std::array<bool, 11> prende{};
  for (const OpzioneUguale& o : opzioni.uguali) {
    mosse.push_back({vista.seggio, o.posto, vista.carta(o.posto), {o.carta}, 0, 0});
    prende[static_cast<std::size_t>(o.posto)] = true;
  }
  for (const OpzioneSomma& o : opzioni.somme) {
    Mossa m{vista.seggio, o.posto, vista.carta(o.posto), {}, 0, 0};
    for (int k = 0; k < o.n; ++k) m.prese.aggiungi(o.carte[static_cast<std::size_t>(k)]);
    mosse.push_back(m);
    prende[static_cast<std::size_t>(o.posto)] = true;
  }
  for (int posto : p.in_mano)
    if (!prende[static_cast<std::size_t>(posto)])
      mosse.push_back({vista.seggio, posto, vista.carta(posto), {}, 0, 0});
  return mosse;
}

ManoSimulata::ManoSimulata(const Vista& v) : seggio_(v.seggio) {
  Stato& b = base_;
  b.carte_in_mano = v.carte_in_mano;
  b.tipo_gioco = v.carte_in_mano == 10 ? 2 : 0;
  b.tavolo = v.tavolo;
  b.posti_vuoti = v.posti_vuoti;
  b.somma_tavolo = v.somma_tavolo;
  b.scope_coppia = v.scope_coppia;
  b.ultimo_presa = v.ultimo_presa;

  std::array<bool, NUM_CARTE + 1> nota{};
  int mie = 0;
  for (int i = 1; i <= v.carte_in_mano; ++i) {
    b.mani(i, seggio_) = v.mano[static_cast<std::size_t>(i)];
    nota[v.carta(i) % GIOCATA] = true;
    mie += !v.giocato(i);
  }
  for (int r = 1; r <= v.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c) nota[v.tavolo(c, r)] = true;
  for (int id = 1; id <= NUM_CARTE; ++id) {
    b.giocate += v.uscite[id];
    const int pila = v.presa_da(id);
    if (pila == 1) b.carte_prese[++b.num_prese] = id;
    if (!nota[id] && !v.uscite[id] && pila == 0) ignote_.push_back(id);
  }

  // Play goes round the table one card a seat: the seats after this one
  // that have not yet played in the round hold as many cards as it does,
  // the rest one fewer.
  const int in_mano = 4 * v.carte_in_mano - b.giocate;
  const int come_me = std::clamp(in_mano - 4 * mie + 3, 0, 3);
  int altro = seggio_;
  for (int j = 1; j <= 3; ++j) {
    altro = seggio_dopo(altro);
    da_dare_[static_cast<std::size_t>(altro)] = std::max(0, j <= come_me ? mie : mie - 1);
  }
}

void ManoSimulata::distribuisci(Casuale& casuale) {
  s_ = base_;
  turno_ = seggio_;
  // A partial shuffle: each seat's cards drawn in turn from those left.
  const int n = static_cast<int>(ignote_.size());
  int preso = 0;
  int altro = seggio_;
  for (int j = 1; j <= 3; ++j) {
    altro = seggio_dopo(altro);
    const int quante = da_dare_[static_cast<std::size_t>(altro)];
    for (int slot = 1; slot <= s_.carte_in_mano; ++slot) {
      if (slot > quante || preso == n) {
        s_.mani(slot, altro) = SLOT_VUOTO;
        continue;
      }
      const int k = preso + std::min(n - preso - 1, static_cast<int>((n - preso) * casuale.uniforme()));
      std::swap(ignote_[static_cast<std::size_t>(preso)], ignote_[static_cast<std::size_t>(k)]);
      s_.mani(slot, altro) = static_cast<std::uint8_t>(ignote_[static_cast<std::size_t>(preso++)]);
    }
  }
  // The draws above depend on the order they start from: put it back.
  std::sort(ignote_.begin(), ignote_.end());
}

void ManoSimulata::gioca(const Mossa& mossa) {
  Mossa m = mossa;
  if (!m.presa()) {
    // The first empty place, opening a row past a full table.
    m.colonna = 0;
    for (int r = 1; r <= RIGHE_MAX && m.colonna == 0; ++r)
      for (int c = 1; c <= COLONNE; ++c)
        if (s_.tavolo(c, r) == 0) {
          m.colonna = c;
          m.riga = r;
          break;
        }
  }
  applica(s_, m, nessuno_);
  turno_ = seggio_dopo(turno_);
}

bool ManoSimulata::puo_scopare(int seggio, int somma) const {
  if (somma < 1 || somma > 10) return false;
  for (int i = 1; i <= s_.carte_in_mano; ++i) {
    const int id = s_.mani(i, seggio);
    if (id <= GIOCATA && id != 0 && valore(id) == somma) return true;
  }
  return false;
}

// Each seat's quick rule: of its plays, the one that takes most for the
// pile and the sweeps, less a sweep when the next seat (always of the other
// team) could then sweep the table; a little noise breaks the ties.
Mossa ManoSimulata::mossa_rapida(Casuale& casuale) {
  appoggio_.seggio = turno_;
  appoggio_.carte_in_mano = s_.carte_in_mano;
  for (int i = 1; i <= s_.carte_in_mano; ++i)
    appoggio_.mano[static_cast<std::size_t>(i)] = s_.mani(i, turno_);
  appoggio_.tavolo = s_.tavolo;
  appoggio_.posti_vuoti = s_.posti_vuoti;
  appoggio_.somma_tavolo = s_.somma_tavolo;
  Pensiero p(appoggio_, opzioni_);
  cerca_prese(p);

  const bool ultima = s_.giocate + 1 == 4 * s_.carte_in_mano;
  const int prossimo = seggio_dopo(turno_);
  const int sul_tavolo = p.tavolo.size();
  Mossa migliore{turno_, 0, 0, {}, 0, 0};
  double meglio = -1e9;
  std::array<bool, 11> prende{};
  auto valuta = [&](int posto, const std::uint8_t* prese, const int* una, int n) {
    prende[static_cast<std::size_t>(posto)] = true;
    const int carta = appoggio_.carta(posto);
    double v = peso(carta);
    int resto = s_.somma_tavolo;
    for (int k = 0; k < n; ++k) {
      const int id = prese ? prese[k] : una[k];
      v += peso(id);
      resto -= valore(id);
    }
    if (sul_tavolo == n && !ultima) v += SCOPA;
    if (sul_tavolo > n && puo_scopare(prossimo, resto)) v -= SCOPA;
    v += 0.05 * casuale.uniforme();
    if (v <= meglio) return;
    meglio = v;
    migliore.posto = posto;
    migliore.carta = carta;
    migliore.prese.svuota();
    for (int k = 0; k < n; ++k) migliore.prese.aggiungi(prese ? prese[k] : una[k]);
  };
  for (const OpzioneUguale& o : opzioni_.uguali) valuta(o.posto, nullptr, &o.carta, 1);
  for (const OpzioneSomma& o : opzioni_.somme) valuta(o.posto, o.carte.data(), nullptr, o.n);
  for (int posto : p.in_mano) {
    if (prende[static_cast<std::size_t>(posto)]) continue;
    const int carta = appoggio_.carta(posto);
    double v = -peso(carta) + 0.05 * casuale.uniforme();
    if (puo_scopare(prossimo, s_.somma_tavolo + valore(carta))) v -= SCOPA;
    if (v <= meglio) continue;
    meglio = v;
    migliore.posto = posto;
    migliore.carta = carta;
    migliore.prese.svuota();
  }
  return migliore;
}

int ManoSimulata::fino_in_fondo(Casuale& casuale) {
  const int fine = 4 * s_.carte_in_mano;
  // A seat left without cards (a view whose counts do not add up) is passed.
  for (int saltati = 0; s_.giocate < fine && saltati < 4;) {
    const Mossa m = mossa_rapida(casuale);
    if (m.posto == 0) {
      turno_ = seggio_dopo(turno_);
      ++saltati;
      continue;
    }
    saltati = 0;
    gioca(m);
  }
  Mossa resto{s_.ultimo_presa, 0, 0, carte_in_tavola(s_), 0, 0};
  applica(s_, resto, nessuno_);

  std::array<bool, NUM_CARTE + 1> di_coppia1{};
  for (int i = 1; i <= s_.num_prese; ++i) di_coppia1[static_cast<std::size_t>(s_.carte_prese[i])] = true;
  const std::array<int, 3> punti = punti_delle_prese(di_coppia1, s_.scope_coppia[0], s_.scope_coppia[2]);
  const int mia = coppia(seggio_);
  return punti[static_cast<std::size_t>(mia)] - punti[static_cast<std::size_t>(3 - mia)];
}

}  // namespace cartavolo
