// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/riproduzione.h"

#include "game/simulazione.h"
#include "players/regole_presa.h"
#include "storage/traccia.h"
#include "table/disegno.h"
#include "table/durate.h"
#include "table/pausa.h"
#include "table/turno_umano.h"

namespace cartavolo {

namespace {

// The record ends here: a match cut short in the middle of a hand.
struct RegistroFinito {};
// The replay gave a line other than the record's.
struct Differenza {};

// What the human's capture check lets through: a capture it accepts, or a lay
// when nothing can be taken.
bool ammessa(const Stato& s, const Mossa& m) {
  if (m.presa()) return esito_segni(s, m.prese) == EsitoSegni::accettati;
  const RisposteUmano r = risposte_presa(s.tavolo, m.carta);
  return !r.uguale_possibile && !r.somma_possibile;
}

// Seat 1 plays as the record says, through the human's own gesture: the card
// picked, the cards it took marked.
class SeggioRegistrato : public Giocatore {
 public:
  explicit SeggioRegistrato(Contesto& ctx) : ctx_(ctx) {}
  void nuova_mano(const std::vector<Mossa>& mosse) {
    mosse_ = &mosse;
    prossima_ = 0;
  }
  Scelta gioca(const Vista&) override {
    if (prossima_ >= mosse_->size()) throw RegistroFinito{};
    const Mossa& registrata = (*mosse_)[prossima_++];
    const Stato& s = ctx_.s;
    // A record may be damaged or altered: what the human could not have done
    // is a difference, never a play.
    if (s.mani(registrata.posto, 1) != registrata.carta) throw Differenza{};
    scegli_carta(ctx_, registrata.posto);
    for (int id : registrata.prese) segna_presa(ctx_, id);
    const Mossa mossa{1, s.posto_scelto, s.carta_giocata, raccogli_segnate(s), 0, 0};
    if (!ammessa(s, mossa)) throw Differenza{};
    ritardo(ctx_, durate::media);
    return {mossa, {}};
  }

 private:
  Contesto& ctx_;
  const std::vector<Mossa>* mosse_ = nullptr;
  std::size_t prossima_ = 0;
};

class Replica {
 public:
  explicit Replica(const PartitaRegistrata& p);
  EsitoReplica esegui();

 private:
  void mano(const ManoRegistrata& m, bool ultima);
  void confronta(const std::string& riga);
  EsitoReplica differenza();

  const PartitaRegistrata& p_;
  CasualeLista* estratti_;
  Simulazione sim_;
  SeggioRegistrato umano_;
  Traccia traccia_;
  Iscrizione iscrizione_;
  const std::vector<RigaRegistrata>* attese_ = nullptr;
  std::size_t prossima_ = 0;
  bool troncata_ = false;  // the hand in play has no end in the record
  EsitoReplica esito_;
};

ImpostazioniSim impostazioni(const PartitaRegistrata& p, CasualeLista*& estratti) {
  ImpostazioniSim imp;
  imp.variante = p.variante;
  imp.avversari_campioni = p.iterazioni_campioni > 0;
  if (imp.avversari_campioni) imp.iterazioni = p.iterazioni_campioni;
  for (int i = 0; i < 3; ++i) imp.nomi[static_cast<std::size_t>(i)] = p.nomi[i + 2];
  auto lista = std::make_unique<CasualeLista>(std::vector<double>{});
  estratti = lista.get();
  imp.estrazioni = std::move(lista);
  return imp;
}

Replica::Replica(const PartitaRegistrata& p)
    : p_(p),
      sim_(impostazioni(p, estratti_)),
      umano_(sim_.contesto()),
      traccia_([this](const std::string& riga) { confronta(riga); }),
      iscrizione_(sim_.contesto().eventi, traccia_) {
  Contesto& ctx = sim_.contesto();
  ctx.s.nomi[1] = p.nomi[1];
  ctx.giocatori[1] = &umano_;
}

void Replica::confronta(const std::string& riga) {
  if (prossima_ == attese_->size()) {
    if (troncata_) throw RegistroFinito{};
    esito_.rigiocata = riga;
    throw Differenza{};
  }
  const RigaRegistrata& attesa = (*attese_)[prossima_];
  if (riga != attesa.testo) {
    esito_.numero_riga = attesa.numero;
    esito_.registrata = attesa.testo;
    esito_.rigiocata = riga;
    throw Differenza{};
  }
  ++prossima_;
  ++esito_.righe;
}

void Replica::mano(const ManoRegistrata& m, bool ultima) {
  attese_ = &m.righe;
  prossima_ = 0;
  troncata_ = ultima && (m.righe.empty() || m.righe.back().testo.rfind("totali", 0) != 0);
  ++esito_.mani;
  ImpostazioniSim& imp = sim_.impostazioni();
  imp.cartaio = m.cartaio;
  imp.mazzo = m.mazzo;
  estratti_->ricarica(m.estratti);
  umano_.nuova_mano(m.mosse_umano);
  const PuntiMano punti = sim_.gioca_mano();
  Stato& s = sim_.contesto().s;
  traccia_.fine(s, punti.coppia1, punti.coppia2);
  s.punti_coppia1 += punti.coppia1;
  s.punti_coppia2 += punti.coppia2;
  confronta(righe_registro::totali(s.punti_coppia1, s.punti_coppia2));
}

// The first line of the hand the replay did not give as recorded.
EsitoReplica Replica::differenza() {
  esito_.identica = false;
  if (esito_.numero_riga == 0 && !attese_->empty()) {
    if (prossima_ < attese_->size()) {
      esito_.numero_riga = (*attese_)[prossima_].numero;
      esito_.registrata = (*attese_)[prossima_].testo;
    } else {
      esito_.numero_riga = attese_->back().numero + 1;
    }
  }
  return esito_;
}

EsitoReplica Replica::esegui() {
  for (std::size_t i = 0; i < p_.mani.size(); ++i) {
    const ManoRegistrata& m = p_.mani[i];
    bool finito = false;
    try {
      mano(m, i + 1 == p_.mani.size());
    } catch (const RegistroFinito&) {
      finito = true;
    } catch (const CasualeEsaurito&) {
      finito = true;
    } catch (const Differenza&) {
      return differenza();
    }
    // Every line of a hand must come; only a record cut short ends early.
    if (prossima_ < m.righe.size() || (finito && !troncata_)) return differenza();
    if (finito) break;
  }
  return esito_;
}

}  // namespace

EsitoReplica riproduci(const PartitaRegistrata& partita) {
  return Replica(partita).esegui();
}

}  // namespace cartavolo
