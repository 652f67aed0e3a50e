// SPDX-License-Identifier: GPL-3.0-or-later
// cartavolo-sim: plays hands headless with the game's own rules and players.
// Seat 1 is scripted (lowest card first, first capture the human's check
// accepts), or with --seat1 hint follows the hint; seats 2..4 are the
// computer players named by --names, or the Campione search at seats 2 and 4
// (--opponents campione) and at seat 3 (--partner campione).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/riproduzione.h"
#include "game/simulazione.h"
#include "storage/file_testo.h"
#include "storage/traccia.h"
#include "tools/sim/argomenti.h"

using namespace cartavolo;

namespace {

// Returns 2 so that main can end with return errore(...).
int errore(const std::string& messaggio) {
  std::fprintf(stderr, "cartavolo-sim: %s\n", messaggio.c_str());
  return 2;
}

// The arrays are indexed by team, 1 and 2; element 0 is unused.
struct Totali {
  long giocate = 0;
  long punti[3] = {};
  long scope[3] = {};
  long vinte[3] = {};
  long oltre_griglia = 0;
};

class ContaGiocate : public Ascoltatore {
 public:
  explicit ContaGiocate(Totali& t) : t_(t) {}
  // Called for each play: counts it and adds the event's oltre_griglia to the total.
  void su(const FineGiocata& e) override {
    ++t_.giocate;
    t_.oltre_griglia += e.oltre_griglia;
  }

 private:
  Totali& t_;
};

void stampa_totali(long mani, const Totali& t, double secondi) {
  // hands_per_second prints 0 when no time was measured, which avoids a division by zero; for
  // example, 1000 hands in 2.5 seconds print 400.
  std::printf("hands %ld\nplays %ld\nseconds %.3f\nhands_per_second %.0f\n", mani, t.giocate,
              secondi, secondi > 0 ? mani / secondi : 0.0);
  for (int coppia = 1; coppia <= 2; ++coppia)
    std::printf("team%d_points %ld\nteam%d_sweeps %ld\nteam%d_hands_won %ld\n", coppia,
                t.punti[coppia], coppia, t.scope[coppia], coppia, t.vinte[coppia]);
  std::printf("full_table_lays %ld\n", t.oltre_griglia);
}

// 0 when the replay gives every line of the record, 1 with the first line
// it gives otherwise.
int riproduci_registro(const std::string& percorso) {
  std::string testo, messaggio;
  // leggi_file returns a nonzero error number on failure, which strerror turns into text. A read
  // or parse failure exits with 2, alongside the 0 and 1 of the comparison.
  if (const int e = leggi_file(percorso, testo))
    return errore("cannot read " + percorso + ": " + std::strerror(e));
  const auto partita = leggi_registro(testo, messaggio);
  if (!partita) return errore(percorso + ": " + messaggio);
  const EsitoReplica esito = riproduci(*partita);
  if (esito.identica) {
    std::printf("identical: %d hands, %d lines\n", esito.mani, esito.righe);
    return 0;
  }
  // An empty side shows as "(nothing)": one run has a line at this point and the other has none.
  std::printf("line %d differs\nrecorded: %s\nreplayed: %s\n", esito.numero_riga,
              esito.registrata.empty() ? "(nothing)" : esito.registrata.c_str(),
              esito.rigiocata.empty() ? "(nothing)" : esito.rigiocata.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string messaggio;
  const auto args = sim::leggi_argomenti({argv + 1, argv + argc}, messaggio);
  if (!args) return errore(messaggio);
  // --replay bypasses every other option, and no new hands are played.
  if (args->registro) return riproduci_registro(*args->registro);

  ImpostazioniSim imp;
  imp.variante = args->variante;
  imp.cartaio = args->cartaio;
  imp.nomi = args->nomi;
  imp.mazzo = args->mazzo;
  // The draws file is read before the sources of randomness are chosen, and the later check on
  // imp.estrazioni keeps this list instead of replacing it with the clock. A seed cannot also be
  // present, because leggi_argomenti rejects the two together.
  if (args->file_estrazioni) {
    auto numeri = sim::leggi_estrazioni(*args->file_estrazioni, messaggio);
    if (!numeri) return errore(messaggio);
    imp.estrazioni = std::make_unique<CasualeLista>(std::move(*numeri));
  }
  imp.avversari_campioni = args->avversari_campioni;
  imp.partner_campione = args->partner_campione;
  if (args->iterazioni) imp.iterazioni = *args->iterazioni;
  if (args->segue_suggerimento) imp.suggerimento = args->carattere_suggerimento;
  if (args->seme) {
    imp.estrazioni = std::make_unique<CasualeSeme>(*args->seme);
    // One seed drives three streams. XOR with different constants gives each stream its own
    // sequence, so the same seed repeats the same deck, draws and hint draws.
    imp.casuale_mazzo = std::make_unique<CasualeSeme>(*args->seme ^ 0x5DEECE66Dull);
    imp.estrazioni_suggerimento = std::make_unique<CasualeSeme>(*args->seme ^ 0x9E3779B9ull);
  } else {
    imp.casuale_mazzo = std::make_unique<CasualeOrologio>();
    if (!imp.estrazioni) imp.estrazioni = std::make_unique<CasualeOrologio>();
  }

  Simulazione sim(std::move(imp));
  Traccia traccia([](const std::string& riga) { std::printf("%s\n", riga.c_str()); });
  Totali totali;
  ContaGiocate conta(totali);
  Eventi& eventi = sim.contesto().eventi;
  // conta is always registered, so plays are counted even under --trace.
  eventi.aggiungi(conta);
  if (args->traccia) eventi.aggiungi(traccia);

  const auto inizio = std::chrono::steady_clock::now();
  try {
    for (long mano = 0; mano < args->mani; ++mano) {
      const PuntiMano p = sim.gioca_mano();
      const Stato& s = sim.contesto().s;
      if (args->traccia) traccia.fine(s, p.coppia1, p.coppia2);
      totali.punti[1] += p.coppia1;
      totali.punti[2] += p.coppia2;
      totali.scope[1] += s.scope_coppia[0];
      totali.scope[2] += s.scope_coppia[2];
      // A tied hand counts as won by neither team.
      if (p.coppia1 != p.coppia2) ++totali.vinte[p.coppia1 > p.coppia2 ? 1 : 2];
    }
  } catch (const CasualeEsaurito&) {
    std::fflush(stdout);
    return errore("the draws file ran out of numbers");
  }
  const double secondi =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
  // With --trace, stdout carries only trace lines, so the totals are left out.
  if (!args->traccia) stampa_totali(args->mani, totali, secondi);
  return 0;
}
