// SPDX-License-Identifier: GPL-3.0-or-later
// Whole hands as the table shows them: every painting, pause and card sound
// of the deal and of every turn, in order, for seeded hands of both variants
// and every character, the same as the file recorded from the game before
// its procedures took their present shape.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "confronto_atteso.h"
#include "game/mano.h"
#include "game/mazzo.h"
#include "game/misure.h"
#include "game/seggi.h"
#include "game/seggio_copione.h"
#include "platform/contesto.h"
#include "presa_legale.h"
#include "registro_disegno.h"
#include "table/ascoltatori_tavolo.h"
#include "table/fuoco_tastiera.h"
#include "table/pressione.h"
#include "table/turno_umano.h"

namespace cartavolo {
namespace {

using namespace prova;

struct Corsa {
  int variante;
  std::uint64_t seme;
  int cartaio;
  std::array<const char*, 3> nomi;  // seats 2, 3, 4
  int mani;
};

// Tables that never grow past twelve places: a grown one is the subject of
// the tests of its own.
const Corsa CORSE[] = {
    {0, 1, 2, {"Matteo", "Maria", "Carlo"}, 3},  {2, 1, 2, {"Matteo", "Maria", "Carlo"}, 3},
    {0, 2, 3, {"Carlo", "Matteo", "Maria"}, 3},  {2, 2, 3, {"Carlo", "Matteo", "Maria"}, 3},
    {0, 3, 4, {"Maria", "Carlo", "Matteo"}, 3},  {2, 3, 4, {"Maria", "Carlo", "Matteo"}, 3},
    {0, 4, 1, {"Giulia", "Matteo", "Maria"}, 3}, {2, 4, 1, {"Giulia", "Matteo", "Maria"}, 3},
};

// The user at seat 1: presses on the lowest card, and when it must take,
// first marks and unmarks a table card it may not take, then marks the
// capture from its last card to its first.
void premi_da_utente(Contesto& ctx, CicloVirtuale& ciclo) {
  const Stato& s = ctx.s;
  auto premi = [&ctx, &ciclo](layout::Punto p) {
    ciclo.eventi.push_back([&ctx, p] { Form_MouseDown(ctx, p.x, p.y); });
  };
  if (s.fase == Fase::gioco1) {
    int slot = 1;
    while (slot < s.carte_in_mano && s.mani(slot, 1) > GIOCATA) ++slot;
    premi(FuocoTastiera::punto_mano(s, slot));
    return;
  }
  const std::vector<int> presa = presa_legale(s, s.carta_giocata);
  for (int r = 1; r <= s.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c) {
      const int id = s.tavolo(c, r);
      if (id == 0 || std::find(presa.begin(), presa.end(), id) != presa.end()) continue;
      premi(FuocoTastiera::punto_tavolo(s, id));
      premi(FuocoTastiera::punto_tavolo(s, id));
      r = RIGHE_MAX;
      break;
    }
  for (auto it = presa.rbegin(); it != presa.rend(); ++it) premi(FuocoTastiera::punto_tavolo(s, *it));
}

// The seeds go as the simulator's --seed takes them. With `utente` seat 1 is
// the human's own turn, played by presses.
std::string registra(const Corsa& corsa, bool utente = false) {
  Registro r;
  SuperficieRegistrata superficie(r);
  CicloRegistrato ciclo(r);
  SuoniRegistrati suoni(r);
  FinestraRegistrata finestra(r);
  CasualeSeme estrazioni(corsa.seme), casuale_mazzo(corsa.seme ^ 0x5DEECE66Dull);
  Contesto ctx(Piattaforma{superficie, ciclo, suoni, finestra, estrazioni, casuale_mazzo});
  SeggioCopione copione(ctx);
  GiocatoreUmano umano(ctx);
  Seggi seggi(ctx, utente ? static_cast<Giocatore&>(umano) : copione);
  AscoltatoriTavolo tavolo(ctx);
  ciclo.da_fare = [&ctx, &ciclo] { premi_da_utente(ctx, ciclo); };

  Stato& s = ctx.s;
  s.tipo_gioco = corsa.variante;
  s.carte_in_mano = corsa.variante == 2 ? 10 : 9;
  s.velocita = 20;
  s.scala_carte = 1;
  s.nomi[1] = "Player";
  for (int i = 0; i < 3; ++i) s.nomi[i + 2] = corsa.nomi[i];
  rapporti_finestra(ctx);
  misure_mano(ctx);
  misure_partita(ctx);
  for (int mano = 1; mano <= corsa.mani; ++mano) {
    r.riga("mano %d", mano);
    s.tavolo.svuota();
    for (Elemento& e : s.carta) e.segnata = false;
    s.cartaio = corsa.cartaio;
    s.turno = seggio_dopo(s.cartaio);
    if (s.tipo_gioco == 2) mescola_mazzo(ctx);
    daicarte(ctx);
    Gioco(ctx);
  }
  return r.testo;
}

TEST(SequenzaDisegno, WholeHandsArePaintedAndPacedAsBefore) {
  std::string tutto;
  for (const Corsa& c : CORSE) {
    char intestazione[128];
    std::snprintf(intestazione, sizeof intestazione,
                  "# variante %d seme %llu cartaio %d nomi %s,%s,%s\n", c.variante,
                  static_cast<unsigned long long>(c.seme), c.cartaio, c.nomi[0], c.nomi[1],
                  c.nomi[2]);
    tutto += intestazione + registra(c);
  }
  EXPECT_TRUE(come_prima(tutto, CARTAVOLO_DATI_PROVA "/disegno_mani.txt.gz"));
}

TEST(SequenzaDisegno, TheUsersPressesArePaintedAsBefore) {
  std::string tutto;
  for (const Corsa& c : {CORSE[0], CORSE[3], CORSE[6]}) tutto += "#\n" + registra(c, true);
  EXPECT_TRUE(come_prima(tutto, CARTAVOLO_DATI_PROVA "/disegno_utente.txt.gz"));
}

}  // namespace
}  // namespace cartavolo
