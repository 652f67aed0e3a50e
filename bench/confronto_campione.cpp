// SPDX-License-Identifier: GPL-3.0-or-later
// cartavolo-confronto: how much stronger the Campione pair plays than the
// characters' pairs, in whole matches to 11. Every deal is played twice, the
// second time with the teams' seats swapped (the same decks and dealers, so
// the Campione pair holds the cards the characters held the first time): the
// luck of the cards cancels out of each pair of matches.
//
//   cartavolo-confronto [--matches N] [--iterations N] [--pairs all|A+B,...]
//                       [--threads 1|2] [--seed N] [--variant 0|2]
//
// --matches counts both matches of a deal (so it is rounded up to even), for
// each pair of characters. Prints, per pair: matches won by the Campione pair,
// points and sweeps per hand of each side, each with its 95 % interval over
// the deals.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/campione_sincrono.h"
#include "game/simulazione.h"
#include "players/turno_computer.h"

using namespace cartavolo;

namespace {

struct Parametri {
  long partite = 40;
  int iterazioni = OpzioniCampione{}.iterazioni;
  std::vector<std::pair<std::string, std::string>> coppie;
  int fili = 2;
  std::uint64_t seme = 1;
  int variante = 0;
};

// One match, from the Campione pair's side.
struct Esito {
  bool vinta = false;
  int mani = 0;
  int punti[2] = {};  // Campione, characters
  int scope[2] = {};
};

// A match to 11 of deal `d`: the Campione pair at seats 2 and 4 (`scambiata`
// false) or 1 and 3, the characters `a` and `b` at the other two seats.
Esito partita(const Parametri& par, std::uint64_t d, bool scambiata, const std::string& a,
              const std::string& b) {
  ImpostazioniSim imp;
  imp.variante = par.variante;
  const std::uint64_t seme = par.seme * 1000003 + d;
  imp.estrazioni = std::make_unique<CasualeSeme>(seme * 2 + scambiata);
  imp.casuale_mazzo = std::make_unique<CasualeSeme>(seme);
  imp.nomi = {b, b, b};
  Simulazione sim(std::move(imp));
  Contesto& ctx = sim.contesto();
  CampioneSincrono campione(ctx.p.casuale, par.iterazioni);
  GiocatoreComputer primo(ctx.p.casuale), secondo(ctx.p.casuale);
  const int c1 = scambiata ? 1 : 2;  // the Campione pair's seats c1, c1 + 2
  const int p1 = scambiata ? 2 : 1;  // the characters' seats
  ctx.giocatori[c1] = ctx.giocatori[c1 + 2] = &campione;
  ctx.giocatori[p1] = &primo;
  ctx.giocatori[p1 + 2] = &secondo;
  ctx.s.nomi[p1] = a;
  ctx.s.nomi[p1 + 2] = b;

  std::mt19937_64 mazzi(seme);
  Esito e;
  int totale[3] = {};
  const int mia = coppia(c1);
  for (int mano = 0; !partita_decisa(totale[1], totale[2], 11); ++mano) {
    std::array<int, NUM_CARTE + 1> mazzo{};
    std::iota(mazzo.begin() + 1, mazzo.end(), 1);
    std::shuffle(mazzo.begin() + 1, mazzo.end(), mazzi);
    sim.impostazioni().mazzo = mazzo;
    sim.impostazioni().cartaio = static_cast<int>((d + mano) % 4) + 1;
    const PuntiMano p = sim.gioca_mano();
    totale[1] += p.coppia1;
    totale[2] += p.coppia2;
    ++e.mani;
    e.punti[0] += mia == 1 ? p.coppia1 : p.coppia2;
    e.punti[1] += mia == 1 ? p.coppia2 : p.coppia1;
    e.scope[0] += ctx.s.scope_coppia[elemento_coppia(c1)];
    e.scope[1] += ctx.s.scope_coppia[elemento_coppia(p1)];
  }
  e.vinta = totale[mia] > totale[3 - mia];
  return e;
}

// Mean and 95 % half-width of values, one per deal.
struct Stima {
  double media = 0, margine = 0;
};
Stima stima(const std::vector<double>& x) {
  const double n = static_cast<double>(x.size());
  Stima s;
  for (double v : x) s.media += v / n;
  double var = 0;
  for (double v : x) var += (v - s.media) * (v - s.media);
  s.margine = n > 1 ? 1.96 * std::sqrt(var / (n - 1) / n) : 0;
  return s;
}

void confronta(const Parametri& par, const std::string& a, const std::string& b) {
  const long accoppiate = (par.partite + 1) / 2;
  std::vector<std::array<Esito, 2>> esiti(static_cast<std::size_t>(accoppiate));
  const auto inizio = std::chrono::steady_clock::now();
  std::vector<std::thread> fili;
  for (int f = 0; f < par.fili; ++f)
    fili.emplace_back([&, f] {
      for (long d = f; d < accoppiate; d += par.fili)
        for (int lato = 0; lato < 2; ++lato)
          esiti[static_cast<std::size_t>(d)][static_cast<std::size_t>(lato)] =
              partita(par, static_cast<std::uint64_t>(d), lato == 1, a, b);
    });
  for (std::thread& t : fili) t.join();
  const double secondi =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();

  std::vector<double> vinte, punti[2], scope[2];
  int vittorie = 0;
  for (const auto& coppia_partite : esiti) {
    int mani = 0, pt[2] = {}, sc[2] = {}, v = 0;
    for (const Esito& e : coppia_partite) {
      mani += e.mani;
      v += e.vinta;
      for (int k = 0; k < 2; ++k) {
        pt[k] += e.punti[k];
        sc[k] += e.scope[k];
      }
    }
    vittorie += v;
    vinte.push_back(v / 2.0);
    for (int k = 0; k < 2; ++k) {
      punti[k].push_back(static_cast<double>(pt[k]) / mani);
      scope[k].push_back(static_cast<double>(sc[k]) / mani);
    }
  }
  const Stima w = stima(vinte), p0 = stima(punti[0]), p1 = stima(punti[1]),
              s0 = stima(scope[0]), s1 = stima(scope[1]);
  std::printf("Campione vs %s+%s: %ld matches, won %d (%.1f %% +- %.1f)\n", a.c_str(), b.c_str(),
              2 * accoppiate, vittorie, 100 * w.media, 100 * w.margine);
  std::printf("  points per hand: Campione %.3f +- %.3f, characters %.3f +- %.3f\n", p0.media,
              p0.margine, p1.media, p1.margine);
  std::printf("  sweeps per hand: Campione %.3f +- %.3f, characters %.3f +- %.3f\n", s0.media,
              s0.margine, s1.media, s1.margine);
  std::printf("  %.0f s, %d iterations, %d threads\n", secondi, par.iterazioni, par.fili);
  std::fflush(stdout);
}

bool leggi(int argc, char** argv, Parametri& par) {
  static const char* const nomi[] = {"Matteo", "Maria", "Carlo"};
  bool tutte = true;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string o = argv[i], v = argv[i + 1];
    if (o == "--matches") {
      par.partite = std::stol(v);
    } else if (o == "--iterations") {
      par.iterazioni = std::stoi(v);
    } else if (o == "--threads") {
      par.fili = std::clamp(std::stoi(v), 1, 2);
    } else if (o == "--seed") {
      par.seme = std::stoull(v);
    } else if (o == "--variant") {
      par.variante = std::stoi(v) == 2 ? 2 : 0;
    } else if (o == "--pairs" && v != "all") {
      tutte = false;
      for (std::size_t da = 0; da <= v.size();) {
        std::size_t fine = v.find(',', da);
        if (fine == std::string::npos) fine = v.size();
        const std::string c = v.substr(da, fine - da);
        const std::size_t piu = c.find('+');
        if (piu == std::string::npos) return false;
        par.coppie.emplace_back(c.substr(0, piu), c.substr(piu + 1));
        da = fine + 1;
      }
    } else if (o != "--pairs") {
      return false;
    }
  }
  if (tutte)
    for (int i = 0; i < 3; ++i)
      for (int j = i; j < 3; ++j) par.coppie.emplace_back(nomi[i], nomi[j]);
  return par.partite >= 1 && par.iterazioni >= 1;
}

}  // namespace

int main(int argc, char** argv) {
  Parametri par;
  if (!leggi(argc, argv, par)) {
    std::fprintf(stderr,
                 "usage: cartavolo-confronto [--matches N] [--iterations N] "
                 "[--pairs all|A+B,...] [--threads 1|2] [--seed N] [--variant 0|2]\n");
    return 2;
  }
  for (const auto& [a, b] : par.coppie) confronta(par, a, b);
  return 0;
}
