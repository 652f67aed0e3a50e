// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/grafico_statistiche.h"

#include <fstream>

#include "platform/contesto.h"
#include "model/testi.h"
#include "storage/cp1252.h"
#include "storage/impostazioni.h"
#include "storage/posizione_file.h"
#include "model/colori.h"
#include "model/nome_giocatore.h"

namespace cartavolo {

namespace {

// The partner of each button, by its index: the pair label is not parsed, so
// that a name with a hyphen still finds its records.
constexpr const char* PARTNER[] = {"", testi::MATTEO, testi::MARIA, testi::CARLO};

// A non-negative number as the program prints it into a text: a blank, then the digits.
std::string con_blank(long long n) {
  return " " + std::to_string(n);
}

// The matches with `partner` for the human's current name, or nothing when the
// file cannot be read.
std::optional<Conteggio> conta(Contesto& ctx, const char* partner) {
  std::ifstream in(posizione_file(ctx.p, FILE_STATISTICHE).lettura(), std::ios::binary);
  if (!in) return std::nullopt;
  const std::optional<std::string> chiave = a_cp1252(ctx.s.nomi[1] + "-" + partner);
  // A name the code page cannot hold is in no record.
  const Conteggio c = chiave ? conta_partite(in, *chiave) : Conteggio{};
  if (in.bad()) return std::nullopt;
  return c;
}

}  // namespace

Grafico grafico_statistiche(const std::string& abbinamento, const Conteggio& c) {
  Grafico g;
  const long long totale = c.vittorie + c.altre;
  g.testo = testi::LA_COPPIA + abbinamento + testi::TRATTINO + con_blank(totale) + testi::PARTITE;
  if (totale == 0) return g;
  g.testo += testi::VITTORIE + con_blank(100 * c.vittorie / totale) + testi::PERCENTO;
  g.top_rossa = ALTEZZA_BARRE - static_cast<int>(ALTEZZA_BARRE * c.vittorie / totale);
  g.top_verde = ALTEZZA_BARRE - static_cast<int>(ALTEZZA_BARRE * c.altre / totale);
  return g;
}

void CMDStat_Click(Contesto& ctx, int index) {
  if (index < 1 || index > 3) return;
  Stato& s = ctx.s;
  Finestra& f = ctx.p.finestra;
  f.visibile(Controllo::txt_english, false);
  f.visibile(Controllo::adv, false);
  f.visibile(Controllo::pl_adv, false);
  // Only a name that Enter in the name box would take: any other, once saved,
  // reads back as the default at the next start, and the records made under
  // it are never found again.
  const std::string nome = f.testo(Controllo::text5);
  if (nome_accettabile(nome)) {
    s.nomi[1] = nome;
    Set_Write(ctx);
  } else {
    f.beep();
  }
  Leggi_Abbinamenti(ctx);
  cancello_riquadro_dati(ctx);

  // Counted into its own totals: the match's are left alone.
  const std::optional<Conteggio> c = conta(ctx, PARTNER[index]);
  if (!c) return;
  f.barre_statistiche(ALTEZZA_BARRE, ALTEZZA_BARRE, true);
  f.colore(Controllo::txt_adv, colori::riquadro_grafico);
  f.colore(Controllo::frame_adv, colori::riquadro_grafico);
  const Grafico g = grafico_statistiche(s.abbinamenti[index], *c);
  f.testo(Controllo::txt_adv, g.testo);
  f.barre_statistiche(g.top_rossa, g.top_verde, true);
}

void CMDStat_MouseMove(Contesto& ctx, int index) {
  if (index < 1 || index > 3) return;
  Finestra& f = ctx.p.finestra;
  f.visibile(Controllo::adv, true);
  const bool senza_nome = ctx.s.abbinamenti[index].starts_with(testi::ABBINAMENTO_SENZA_NOME);
  f.testo(Controllo::adv, senza_nome ? testi::DIGITA_NOME : testi::LINEA_ROSSA);
}

void cancello_riquadro_dati(Contesto& ctx) {
  ctx.p.finestra.testo(Controllo::txt_adv, "");
}

}  // namespace cartavolo
