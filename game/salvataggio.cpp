// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/salvataggio.h"

#include <filesystem>

#include "model/testi.h"
#include "platform/contesto.h"
#include "scoring/risultato.h"
#include "storage/file_partita.h"

namespace cartavolo {

namespace {

// Each team's five numbers, at elements 1 and 2, are cards, denari, settanta as 0 or 1, settebello
// as 0 or 1, and sweeps. Element 0 stays unused.
RigaSalvata riga_salvata(const PuntiDellaMano& p) {
  RigaSalvata r;
  for (std::size_t c : {1u, 2u})
    r.coppia[c] = {p.carte[c], p.denari[c], p.settanta[c] ? 1 : 0, p.settebello[c] ? 1 : 0,
                   p.scope[c]};
  return r;
}

// This is the inverse of riga_salvata; any nonzero flag reads back as true.
PuntiDellaMano punti_della_riga(const RigaSalvata& r) {
  PuntiDellaMano p;
  for (std::size_t c : {1u, 2u}) {
    p.carte[c] = r.coppia[c][0];
    p.denari[c] = r.coppia[c][1];
    p.settanta[c] = r.coppia[c][2] != 0;
    p.settebello[c] = r.coppia[c][3] != 0;
    p.scope[c] = r.coppia[c][4];
  }
  return p;
}

// The sheet as the scored hands left it, unseen until the next hand's score.
void riscrivi_foglio(const Stato& s, const std::vector<RigaSalvata>& righe, FoglioPunteggio& f) {
  // With no scored hands the sheet is left untouched, headings included.
  if (righe.empty()) return;
  f.intestazioni(s.nomi_coppia[1], s.nomi_coppia[2]);
  for (const RigaSalvata& r : righe) f.aggiungi_riga(riga_della_mano(punti_della_riga(r)));
  const int p1 = s.punti_coppia1, p2 = s.punti_coppia2;
  // The totals come from the state's running points rather than from summing the rows; each team's
  // colour is judged against the other team's total.
  f.totali({numero_foglio(p1), colore_totale(p1, p2)}, {numero_foglio(p2), colore_totale(p2, p1)});
}

}  // namespace

Salvataggio::Salvataggio(Contesto& ctx, std::string percorso, FoglioPunteggio* foglio)
    : ctx_(ctx), percorso_(std::move(percorso)), foglio_(foglio) {}

// giocate at 0 marks a fresh hand. A hand taken up midway keeps the sweep cards that
// rimetti_partita loaded.
void Salvataggio::su(const InizioMano&) {
  // A resumed hand is told as beginning too: its sweeps so far stay.
  if (ctx_.s.giocate == 0) scope_ = {};
}

void Salvataggio::su(const Scopa& e) {
  // elemento_coppia 0 goes to team 1 and any other value to team 2; element 0 of scope_ is never
  // filled.
  scope_[elemento_coppia(e.seggio) == 0 ? 1 : 2].push_back(e.carta);
}

void Salvataggio::su(const FineGiocata&) {
  if (!percorso_.empty()) salva_partita(percorso_, partita(Momento::giocata));
}

void Salvataggio::su(const PuntiDellaMano& e) {
  // The rows gather across hands and are cleared only at the match's end, so a save holds every
  // scored hand.
  righe_.push_back(riga_salvata(e));
}

void Salvataggio::su(const ProssimaMano&) {
  if (!percorso_.empty()) salva_partita(percorso_, partita(Momento::tra_mani));
}

void Salvataggio::su(const FinePartita&) {
  // The rows are cleared even with an empty path, so the next match's sheet starts empty.
  righe_.clear();
  if (!percorso_.empty()) cancella_partita(percorso_);
}

PartitaSalvata Salvataggio::partita(Momento momento) const {
  PartitaSalvata p = fotografa(ctx_.s, momento);
  p.righe = righe_;
  // Only the record's file name is saved, not its folder.
  if (registro && !registro->percorso().empty())
    p.registro = std::filesystem::path(registro->percorso()).filename().string();
  // The sweep cards are saved only after a play; between hands they are left out.
  if (momento == Momento::giocata) p.carte_scopa = scope_;
  return p;
}

Ripresa Salvataggio::offri() {
  if (percorso_.empty()) return Ripresa::nessuna;
  // A missing or unreadable save counts as none, and nothing is asked.
  const std::optional<PartitaSalvata> p = carica_partita(percorso_);
  if (!p) return Ripresa::nessuna;
  if (!ctx_.p.finestra.domanda_si_no(testi::DOMANDA_RIPRESA)) {
    cancella_partita(percorso_);
    return Ripresa::nessuna;
  }
  return rimetti_partita(*p);
}

Ripresa Salvataggio::rimetti_partita(const PartitaSalvata& p) {
  rimetti(p, ctx_.s);
  righe_ = p.righe;
  scope_ = p.carte_scopa;
  if (foglio_) riscrivi_foglio(ctx_.s, righe_, *foglio_);
  if (registro)
    registro->riprendi(p.registro, p.numero_mano,
                       p.momento == Momento::giocata ? p.giocate : -1);
  return p.momento == Momento::giocata ? Ripresa::mano : Ripresa::tra_mani;
}

}  // namespace cartavolo
