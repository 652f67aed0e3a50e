// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/impostazioni.h"

#include <cmath>
#include <fstream>

#include "platform/contesto.h"
#include "model/testi.h"
#include "storage/cp1252.h"
#include "storage/file_testo.h"
#include "storage/formato_lvt.h"
#include "storage/posizione_file.h"
#include "model/nome_giocatore.h"

namespace cartavolo {

namespace {

// Far more than any line the file holds; longer lines are not read.
constexpr std::size_t RIGA_MASSIMA = 256;

// Rejects fractions and values beyond one million, so the cast to int is always in range; 20.5 and
// 2e9 give nothing.
std::optional<int> intero(const std::optional<double>& v) {
  if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e6) return std::nullopt;
  return static_cast<int>(*v);
}

void leggi_velocita(std::string_view riga, Impostazioni& v) {
  const std::optional<int> n = intero(leggi_numero(riga));
  // Any other speed, such as 15, leaves the default in place.
  if (n && (*n == 10 || *n == 20 || *n == 30)) v.velocita = *n;
}

void leggi_musica(std::string_view riga, Impostazioni& v) {
  const std::optional<int> n = intero(leggi_numero(riga));
  // Accepts only 0 through 17 or exactly 101.
  if (n && *n >= 0 && (*n <= 17 || *n == 101)) v.musica = *n;
}

void leggi_nome(std::string_view riga, Impostazioni& v) {
  const std::optional<std::string_view> t = leggi_testo(riga);
  if (!t) return;
  // A name that does not convert from the code page, or that the name box would refuse, keeps the
  // default.
  const std::optional<std::string> nome = da_cp1252(*t);
  if (nome && nome_accettabile(*nome)) v.nome = *nome;
}

void leggi_tipo_partita(std::string_view riga, Impostazioni& v) {
  const std::optional<int> n = intero(leggi_numero(riga));
  if (n && (*n == 1 || *n == 2)) v.tipo_partita = *n;
}

void leggi_tipo_gioco(std::string_view riga, Impostazioni& v) {
  const std::optional<int> n = intero(leggi_numero(riga));
  if (n && (*n == 0 || *n == 2)) v.tipo_gioco = *n;
}

void leggi_scala(std::string_view riga, Impostazioni& v) {
  const std::optional<double> n = leggi_numero(riga);
  // Unlike the other lines, the scale may have a fraction, such as 62.5, as long as it lies within
  // 25 through 200.
  if (n && *n >= 25 && *n <= 200) v.scala_percento = static_cast<float>(*n);
}

}  // namespace

// The table order is the file's line order: the k-th line read goes to the k-th reader. A line
// that is too long still uses up its place, so the next line lands on its own reader. A short file
// stops early and leaves the rest at their defaults; lines past the sixth are never read.
Impostazioni leggi_impostazioni(std::istream& in) {
  using Lettura = void (*)(std::string_view, Impostazioni&);
  static constexpr Lettura righe[] = {leggi_velocita,     leggi_musica,     leggi_nome,
                                      leggi_tipo_partita, leggi_tipo_gioco, leggi_scala};
  Impostazioni v;
  LettoreRighe lettore(in, RIGA_MASSIMA);
  std::string riga;
  bool troppo_lunga = false;
  for (Lettura leggi : righe) {
    if (!lettore.prossima(riga, troppo_lunga)) break;
    if (!troppo_lunga) leggi(riga, v);
  }
  return v;
}

// Each number goes through the print convention, so speed 20 writes " 20 " and scale 62.5 writes "
// 62.5 ". The name is written unquoted.
std::optional<std::string> scrivi_impostazioni(const Impostazioni& v) {
  const std::optional<std::string> nome = a_cp1252(v.nome);
  if (!nome) return std::nullopt;
  const char* const fine = "\r\n";
  return numero_stampato(static_cast<float>(v.velocita)) + fine +
         numero_stampato(static_cast<float>(v.musica)) + fine + *nome + fine +
         numero_stampato(static_cast<float>(v.tipo_partita)) + fine +
         numero_stampato(static_cast<float>(v.tipo_gioco)) + fine +
         numero_stampato(static_cast<float>(v.scala_percento)) + fine;
}

void impostazioni_in_stato(Contesto& ctx, const Impostazioni& v) {
  Stato& s = ctx.s;
  s.velocita = v.velocita;
  // Both the value in force and the last music command start from the file's value.
  s.musica = s.scelta_musica = v.musica;
  s.nomi[1] = v.nome;
  s.tipo_partita = v.tipo_partita;
  s.tipo_gioco = v.tipo_gioco;
  // A single, as the file's line holds it.
  s.scala_carte = static_cast<float>(v.scala_percento) / 100.0f;
}

void Set_Read(Contesto& ctx) {
  Impostazioni v;
  std::ifstream in(posizione_file(ctx.p, FILE_IMPOSTAZIONI).lettura(), std::ios::binary);
  // With no file, or one that cannot be opened, every value keeps its default.
  if (in) v = leggi_impostazioni(in);
  impostazioni_in_stato(ctx, v);
  ctx.p.finestra.testo(Controllo::text5, ctx.s.nomi[1]);
}

bool Set_Write(Contesto& ctx) {
  const Stato& s = ctx.s;
  Impostazioni v;
  v.velocita = s.velocita;
  // The music line comes from the last music command, not from whatever musica currently holds.
  v.musica = s.scelta_musica;
  v.nome = s.nomi[1];
  v.tipo_partita = s.tipo_partita;
  v.tipo_gioco = s.tipo_gioco;
  // The factor goes back to per cent: 1.25 becomes 125.
  v.scala_percento = static_cast<float>(s.scala_carte * 100);
  const std::optional<std::string> byte = scrivi_impostazioni(v);
  if (!byte) {
    // The file is left as it was; only the user is told.
    ctx.p.finestra.messaggio(std::string(testi::NOME_NON_SALVABILE) + s.nomi[1]);
    return false;
  }
  return salva_file(ctx.p, FILE_IMPOSTAZIONI, *byte);
}

bool salva_scelta_musica(Contesto& ctx) {
  // The copy must come before the write, or the file would keep the previous command.
  ctx.s.scelta_musica = ctx.s.musica;
  return Set_Write(ctx);
}

}  // namespace cartavolo
