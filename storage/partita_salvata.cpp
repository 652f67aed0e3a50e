// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/partita_salvata.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>

#include "model/applica.h"

namespace cartavolo {

namespace {

// The first line is this text followed by the version number.
constexpr char INTESTAZIONE[] = "cartavolo-partita ";
// The last line is this text, 16 hex digits and a line end.
constexpr char CONTROLLO[] = "controllo ";

// FNV-1a over the bytes before the check line: a byte changed by hand or by a
// failing disk, which would still parse, shows as a mismatch.
std::uint64_t impronta(std::string_view testo) {
  // These are the standard 64-bit FNV offset basis and prime.
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : testo) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

// Always 16 lowercase hex digits, zero-padded; the 17th byte holds the terminator.
std::string esadecimale(std::uint64_t h) {
  char b[17];
  std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(h));
  return b;
}

// Each value is written with a blank before it, so "riga" followed by this gives "riga 1 2"; an
// empty list adds nothing.
template <typename C>
std::string elenco(const C& valori) {
  std::string t;
  for (int v : valori) t += " " + std::to_string(v);
  return t;
}

// Reading is all or nothing: the first thing wrong ends it with its reason.
struct Guasto {
  std::string motivo;
};

// Any run of blanks separates the numbers. A number followed by anything but a blank or the end
// throws, so "3 -1  7" gives {3, -1, 7}, while "3,4", "+3" and tab-separated values throw. An
// empty text gives an empty list.
std::vector<int> numeri(const std::string& chiave, const std::string& testo) {
  std::vector<int> v;
  const char* p = testo.data();
  const char* fine = p + testo.size();
  while (p < fine) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    int n = 0;
    const auto [dopo, err] = std::from_chars(p, fine, n);
    if (err != std::errc{} || (dopo < fine && *dopo != ' ')) throw Guasto{"numero in " + chiave};
    v.push_back(n);
    p = dopo;
  }
  return v;
}

// Maps each key to the text after its first blank. Every accessor either returns a valid value or
// throws Guasto naming the key.
class Campi {
 public:
  explicit Campi(std::map<std::string, std::string> m) : m_(std::move(m)) {}

  const std::string& testo(const std::string& chiave) const {
    const auto it = m_.find(chiave);
    if (it == m_.end()) throw Guasto{"manca " + chiave};
    return it->second;
  }
  // Both bounds are inclusive.
  std::vector<int> lista(const std::string& chiave, std::size_t n_min, std::size_t n_max) const {
    std::vector<int> v = numeri(chiave, testo(chiave));
    if (v.size() < n_min || v.size() > n_max) throw Guasto{"quanti valori in " + chiave};
    return v;
  }
  // Exactly one number, within minimo through massimo inclusive.
  int intero(const std::string& chiave, int minimo, int massimo) const {
    const int n = lista(chiave, 1, 1)[0];
    if (n < minimo || n > massimo) throw Guasto{"fuori misura: " + chiave};
    return n;
  }

 private:
  std::map<std::string, std::string> m_;
};

// Each card is dealt to one hand slot at most, and lies in one place at most
// once out of the hands (the table, team 1's pile); a card still in a hand is
// nowhere else.
void controlla_carte(const PartitaSalvata& p) {
  // Hands have 10 slots in variant 2 and 9 otherwise; the same rule appears in leggi_mano,
  // fotografa, rimetti and scrivi_partita.
  const int in_mano = p.tipo_gioco == 2 ? 10 : 9;
  // Indexed by card id from 1 through NUM_CARTE; index 0 is never used.
  std::array<int, NUM_CARTE + 1> in_una_mano{}, fuori{};
  std::array<bool, NUM_CARTE + 1> da_giocare{};
  auto una_volta = [](std::array<int, NUM_CARTE + 1>& volte, int id) {
    // The range test comes first, so a bad id never indexes the array. A second occurrence of an
    // id throws.
    if (id < 1 || id > NUM_CARTE || ++volte[static_cast<std::size_t>(id)] > 1)
      throw Guasto{"carta " + std::to_string(id)};
  };
  int giocate = 0;
  for (int seggio = 1; seggio <= 4; ++seggio)
    for (int slot = 1; slot <= in_mano; ++slot) {
      const int id = p.mani(slot, seggio);
      // A slot holding GIOCATA plus an id is that card already played. The count of such slots
      // must equal the giocate field.
      giocate += id > GIOCATA;
      una_volta(in_una_mano, id > GIOCATA ? id - GIOCATA : id);
      if (id <= GIOCATA) da_giocare[static_cast<std::size_t>(id)] = true;
    }
  if (giocate != p.giocate) throw Guasto{"giocate"};
  // A card on the table or in team 1's pile may appear once across both, and never while a hand
  // still holds it unplayed.
  auto fuori_mano = [&](int id) {
    una_volta(fuori, id);
    if (da_giocare[static_cast<std::size_t>(id)]) throw Guasto{"carta in mano e fuori"};
  };
  for (int r = 1; r <= p.tavolo.righe(); ++r)
    for (int c = 1; c <= COLONNE; ++c)
      if (const int id = p.tavolo(c, r); id != 0) fuori_mano(id);
  for (int id : p.prese_coppia1) fuori_mano(id);
  // Team 1's scopa cards are matched against index 0 of the scope counts and team 2's against
  // index 2.
  for (int e : {1, 2})
    if (static_cast<int>(p.carte_scopa[static_cast<std::size_t>(e)].size()) !=
        p.scope_coppia[static_cast<std::size_t>(e == 1 ? 0 : 2)])
      throw Guasto{"scope"};
}

void leggi_mano(const Campi& c, PartitaSalvata& p) {
  p.cartaio = c.intero("cartaio", 1, 4);
  p.turno = c.intero("turno", 1, 4);
  // giocate starts at 1, so a hand in play has at least one card played.
  p.giocate = c.intero("giocate", 1, NUM_CARTE);
  p.ultimo_presa = c.intero("ultimo_presa", 0, 4);
  const std::vector<int> scope = c.lista("scope", 2, 2);
  // The file holds two counts; the middle entry is always zero.
  p.scope_coppia = {scope[0], 0, scope[1]};
  p.prese_coppia1 = c.lista("prese1", 0, NUM_CARTE);
  for (int e : {1, 2}) {
    p.carte_scopa[static_cast<std::size_t>(e)] = c.lista("scopa" + std::to_string(e), 0, 20);
    for (int id : p.carte_scopa[static_cast<std::size_t>(e)])
      if (id < 1 || id > NUM_CARTE) throw Guasto{"carta di scopa"};
  }
  // The table must hold exactly righe times COLONNE values, row by row. The cell at column col of
  // row r is value (r-1)*COLONNE+col-1.
  const int righe = c.intero("righe_tavolo", RIGHE, RIGHE_MAX);
  const std::vector<int> tavolo = c.lista("tavolo", righe * COLONNE, righe * COLONNE);
  for (int r = 1; r <= righe; ++r) {
    p.tavolo.apri_riga(r);
    for (int col = 1; col <= COLONNE; ++col) {
      const int id = tavolo[static_cast<std::size_t>((r - 1) * COLONNE + col - 1)];
      if (id < 0 || id > NUM_CARTE) throw Guasto{"tavolo"};
      p.tavolo(col, r) = static_cast<std::uint8_t>(id);
    }
  }
  const std::size_t in_mano = p.tipo_gioco == 2 ? 10 : 9;
  for (int seggio = 1; seggio <= 4; ++seggio) {
    const std::vector<int> mano = c.lista("mano" + std::to_string(seggio), in_mano, in_mano);
    for (std::size_t slot = 1; slot <= in_mano; ++slot) {
      const int id = mano[slot - 1];
      // Zero is not allowed in a hand slot, though it is allowed on the table.
      if (id < 1 || id > GIOCATA + NUM_CARTE) throw Guasto{"mano"};
      p.mani(static_cast<int>(slot), seggio) = static_cast<std::uint8_t>(id);
    }
  }
  // The cross-check runs last because it needs the variant, giocate, the table, the pile and the
  // hands all in place.
  controlla_carte(p);
}

PartitaSalvata leggi_campi(const Campi& c, const std::vector<std::string>& righe) {
  PartitaSalvata p;
  const std::string& momento = c.testo("momento");
  if (momento != "giocata" && momento != "tra_mani") throw Guasto{"momento"};
  p.momento = momento == "giocata" ? Momento::giocata : Momento::tra_mani;
  p.tipo_gioco = c.intero("variante", 0, 2);
  // Only variants 0 and 2 are accepted; 1 falls within the range but is refused.
  if (p.tipo_gioco == 1) throw Guasto{"variante"};
  p.tipo_partita = c.intero("lunghezza", 1, 2);
  p.velocita = c.intero("velocita", 10, 30);
  // Together with the range, this leaves only 10, 20 or 30.
  if (static_cast<int>(p.velocita) % 10 != 0) throw Guasto{"velocita"};
  p.partner = c.intero("partner", 0, 4);
  for (int i = 1; i <= 4; ++i) {
    p.nomi[static_cast<std::size_t>(i)] = c.testo("nome" + std::to_string(i));
    // Player names must not be empty; pair names may be.
    if (p.nomi[static_cast<std::size_t>(i)].empty()) throw Guasto{"nome vuoto"};
  }
  for (int i = 1; i <= 2; ++i)
    p.nomi_coppia[static_cast<std::size_t>(i)] = c.testo("coppia" + std::to_string(i));
  // A name in the records' folder, never a path that leads elsewhere.
  p.registro = c.testo("registro");
  // rfind from position 0 tests for a leading '.', so names such as ".." or ".x" are refused, as
  // is any name containing '/'.
  if (p.registro.find('/') != std::string::npos || p.registro.rfind('.', 0) == 0)
    throw Guasto{"registro"};
  p.numero_mano = c.intero("numero_mano", 1, 1000);
  const std::vector<int> punti = c.lista("punti", 2, 2);
  p.punti_coppia1 = punti[0];
  p.punti_coppia2 = punti[1];
  for (const std::string& r : righe) {
    const std::vector<int> v = numeri("riga", r);
    if (v.size() != 10) throw Guasto{"riga"};
    RigaSalvata riga;
    // Values 0 through 4 go to team 1 and 5 through 9 to team 2; for example k = 7 goes to
    // coppia[2][2].
    for (std::size_t k = 0; k < 10; ++k) riga.coppia[k / 5 + 1][k % 5] = v[k];
    p.righe.push_back(riga);
  }
  // Every finished hand has its row; the hand in play has none yet.
  const int finite = p.numero_mano - (p.momento == Momento::giocata ? 1 : 0);
  if (static_cast<int>(p.righe.size()) != finite) throw Guasto{"righe"};
  // Hand fields are read only during play; between hands they are not looked for.
  if (p.momento == Momento::giocata) leggi_mano(c, p);
  return p;
}

}  // namespace

PartitaSalvata fotografa(const Stato& s, Momento momento) {
  PartitaSalvata p;
  p.momento = momento;
  p.tipo_gioco = s.tipo_gioco;
  p.tipo_partita = s.tipo_partita;
  p.velocita = s.velocita;
  p.partner = s.partner;
  p.nomi = s.nomi;
  // Index 0 of both name arrays is cleared, so the snapshot carries only indexes 1 through 4 and 1
  // through 2.
  p.nomi[0].clear();
  p.nomi_coppia = s.nomi_coppia;
  p.nomi_coppia[0].clear();
  p.numero_mano = s.numero_mano;
  p.punti_coppia1 = s.punti_coppia1;
  p.punti_coppia2 = s.punti_coppia2;
  // Between hands, the hand fields stay at their defaults.
  if (momento == Momento::tra_mani) return p;
  p.cartaio = s.cartaio;
  p.turno = s.turno;
  p.giocate = s.giocate;
  p.ultimo_presa = s.ultimo_presa;
  p.scope_coppia = {s.scope_coppia[0], 0, s.scope_coppia[2]};
  // carte_prese is 1-based, so its first num_prese entries start at index 1.
  p.prese_coppia1.assign(s.carte_prese.begin() + 1, s.carte_prese.begin() + 1 + s.num_prese);
  p.tavolo = s.tavolo;
  for (int seggio = 1; seggio <= 4; ++seggio)
    for (int slot = 1; slot <= s.carte_in_mano; ++slot) p.mani(slot, seggio) = s.mani(slot, seggio);
  return p;
}

void rimetti(const PartitaSalvata& p, Stato& s) {
  s.tipo_gioco = p.tipo_gioco;
  // The hand size and the points to win are derived from the variant and length rather than
  // stored.
  s.carte_in_mano = p.tipo_gioco == 2 ? 10 : 9;
  s.tipo_partita = p.tipo_partita;
  s.punti_vittoria = p.tipo_partita == 2 ? 21 : 11;
  s.velocita = p.velocita;
  s.partner = p.partner;
  for (int i = 1; i <= 4; ++i)
    s.nomi[static_cast<std::size_t>(i)] = p.nomi[static_cast<std::size_t>(i)];
  s.nomi_coppia[1] = p.nomi_coppia[1];
  s.nomi_coppia[2] = p.nomi_coppia[2];
  s.numero_mano = p.numero_mano;
  s.punti_coppia1 = p.punti_coppia1;
  s.punti_coppia2 = p.punti_coppia2;
  s.fine_partita = false;
  if (p.momento == Momento::tra_mani) return;
  s.cartaio = p.cartaio;
  s.turno = p.turno;
  s.giocate = p.giocate;
  s.ultimo_presa = p.ultimo_presa;
  s.scope_coppia = p.scope_coppia;
  s.num_prese = static_cast<int>(p.prese_coppia1.size());
  // Cleared first, so entries past num_prese are zero.
  s.carte_prese = {};
  for (int i = 0; i < s.num_prese; ++i)
    s.carte_prese[static_cast<std::size_t>(i + 1)] = p.prese_coppia1[static_cast<std::size_t>(i)];
  // Zeroed here. riconta_tavolo and riconta_pile run last, after the table, hands and pile are in
  // place.
  s.num_denari = 0;
  s.settebello_preso = false;
  s.tavolo = p.tavolo;
  s.mani = p.mani;
  riconta_tavolo(s);
  riconta_pile(s);
}

std::string scrivi_partita(const PartitaSalvata& p) {
  std::ostringstream o;
  // Each line is a key, a blank and its value, ending in LF; the reader splits at the first blank.
  o << INTESTAZIONE << VERSIONE_PARTITA << "\n";
  o << "momento " << (p.momento == Momento::giocata ? "giocata" : "tra_mani") << "\n";
  o << "variante " << p.tipo_gioco << "\nlunghezza " << p.tipo_partita << "\nvelocita "
    << static_cast<int>(p.velocita) << "\npartner " << p.partner << "\n";
  for (int i = 1; i <= 4; ++i)
    o << "nome" << i << " " << p.nomi[static_cast<std::size_t>(i)] << "\n";
  for (int i = 1; i <= 2; ++i)
    o << "coppia" << i << " " << p.nomi_coppia[static_cast<std::size_t>(i)] << "\n";
  o << "registro " << p.registro << "\n";
  o << "numero_mano " << p.numero_mano << "\npunti " << p.punti_coppia1 << " " << p.punti_coppia2
    << "\n";
  for (const RigaSalvata& r : p.righe)
    o << "riga" << elenco(r.coppia[1]) << elenco(r.coppia[2]) << "\n";
  if (p.momento == Momento::giocata) {
    o << "cartaio " << p.cartaio << "\nturno " << p.turno << "\ngiocate " << p.giocate
      << "\nultimo_presa " << p.ultimo_presa << "\nscope " << p.scope_coppia[0] << " "
      << p.scope_coppia[2] << "\nprese1" << elenco(p.prese_coppia1) << "\nscopa1"
      << elenco(p.carte_scopa[1]) << "\nscopa2" << elenco(p.carte_scopa[2]) << "\n";
    // Every cell is written, zeros included, row by row, in the order leggi_mano expects.
    o << "righe_tavolo " << p.tavolo.righe() << "\ntavolo";
    for (int r = 1; r <= p.tavolo.righe(); ++r)
      for (int c = 1; c <= COLONNE; ++c) o << " " << static_cast<int>(p.tavolo(c, r));
    o << "\n";
    const int in_mano = p.tipo_gioco == 2 ? 10 : 9;
    for (int seggio = 1; seggio <= 4; ++seggio) {
      o << "mano" << seggio;
      for (int slot = 1; slot <= in_mano; ++slot)
        o << " " << static_cast<int>(p.mani(slot, seggio));
      o << "\n";
    }
  }
  std::string testo = o.str();
  // The hash covers every byte written before, including the header and the last LF, which is
  // exactly the body the reader hashes.
  testo += CONTROLLO + esadecimale(impronta(testo)) + "\n";
  return testo;
}

EsitoLettura leggi_partita(std::string_view testo, PartitaSalvata& p, std::string& motivo) {
  try {
    const std::string_view intestazione = INTESTAZIONE;
    if (testo.substr(0, intestazione.size()) != intestazione) throw Guasto{"intestazione"};
    // The version is read before the check line is verified, so a newer file is reported as newer
    // whatever its body holds.
    const std::size_t a_capo = testo.find('\n');
    const std::vector<int> versione = numeri(
        "versione", std::string(testo.substr(intestazione.size(), a_capo - intestazione.size())));
    if (versione.size() != 1 || versione[0] < 1) throw Guasto{"versione"};
    if (versione[0] > VERSIONE_PARTITA) {
      motivo = "versione " + std::to_string(versione[0]) + ", più nuova della " +
               std::to_string(VERSIONE_PARTITA);
      // A newer version is not a fault: p is untouched and motivo explains why.
      return EsitoLettura::piu_nuova;
    }
    // The check line is the last, whole, with its line end.
    if (testo.empty() || testo.back() != '\n') throw Guasto{"file troncato"};
    // Searching from size-2 skips the final LF and finds the end of the line before the check
    // line. For "H\nx 1\ncontrollo …\n" the body is "H\nx 1\n". A file that is only the header
    // line has no such LF and counts as truncated.
    const std::size_t ultima = testo.rfind('\n', testo.size() - 2);
    if (ultima == std::string_view::npos) throw Guasto{"file troncato"};
    const std::string_view corpo = testo.substr(0, ultima + 1);
    const std::string_view controllo = testo.substr(ultima + 1);
    // The comparison is exact, including the hex case and the line end.
    if (controllo != CONTROLLO + esadecimale(impronta(corpo)) + "\n") throw Guasto{"controllo"};

    std::map<std::string, std::string> campi;
    std::vector<std::string> righe;
    // The header's LF lies within the body, so the field lines start right after it.
    std::istringstream in{std::string(corpo.substr(a_capo + 1))};
    for (std::string riga; std::getline(in, riga);) {
      // A line with no blank is a key with an empty value. Every "riga" line is kept in order; any
      // other key may appear only once.
      const std::size_t spazio = riga.find(' ');
      const std::string chiave = riga.substr(0, spazio);
      const std::string valore = spazio == std::string::npos ? "" : riga.substr(spazio + 1);
      if (chiave == "riga")
        righe.push_back(valore);
      else if (!campi.emplace(chiave, valore).second)
        throw Guasto{"due volte " + chiave};
    }
    // p is assigned only after every check has passed, so a faulty file leaves p unchanged.
    p = leggi_campi(Campi(std::move(campi)), righe);
    return EsitoLettura::letta;
  } catch (const Guasto& g) {
    motivo = g.motivo;
    return EsitoLettura::guasta;
  }
}

}  // namespace cartavolo
