// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/registro_partita.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace cartavolo {

namespace righe_registro {

std::string intestazione() {
  return std::string(registro::INTESTAZIONE) + " " + std::to_string(registro::VERSIONE);
}
std::string variante(int tipo_gioco) {
  return "variante " + std::to_string(tipo_gioco);
}
std::string vittoria(int punti) {
  return "vittoria " + std::to_string(punti);
}
std::string avversari(int iterazioni) {
  return iterazioni > 0 ? "avversari campioni " + std::to_string(iterazioni) : "avversari normali";
}
std::string nome(int seggio, const std::string& nome) {
  return "nome " + std::to_string(seggio) + " " + nome;
}
std::string mano(int numero) {
  return "mano " + std::to_string(numero);
}
std::string cartaio(int seggio) {
  return "cartaio " + std::to_string(seggio);
}
// Writes the cards in deck order from index 1 to NUM_CARTE; index 0 is not written.
std::string mazzo(const std::array<int, NUM_CARTE + 1>& carte) {
  std::string riga = "mazzo";
  for (int i = 1; i <= NUM_CARTE; ++i) riga += " " + std::to_string(carte[i]);
  return riga;
}
std::string estratti(const std::vector<double>& numeri) {
  std::string riga = "estratti";
  for (double x : numeri) {
    char testo[40];
    // %a writes the double exactly in hexadecimal (0.5 becomes " 0x1p-1"), so strtod in
    // leggi_estratti reads back the same value.
    std::snprintf(testo, sizeof testo, " %a", x);
    riga += testo;
  }
  return riga;
}
std::string totali(int coppia1, int coppia2) {
  return "totali " + std::to_string(coppia1) + " " + std::to_string(coppia2);
}

}  // namespace righe_registro

namespace {

// The whole text must be a decimal int: "12" passes, while "12 ", "+3" and "" all fail.
bool intero(std::string_view testo, int& n) {
  const char* fine = testo.data() + testo.size();
  auto [p, ec] = std::from_chars(testo.data(), fine, n);
  return ec == std::errc() && p == fine;
}

// The words of a line after its keyword.
std::vector<std::string> parole(std::string_view resto) {
  std::vector<std::string> v;
  std::istringstream in{std::string(resto)};
  for (std::string p; in >> p;) v.push_back(p);
  return v;
}

bool leggi_mazzo(std::string_view resto, std::array<int, NUM_CARTE + 1>& mazzo) {
  const auto v = parole(resto);
  // Needs exactly NUM_CARTE numbers, each in 1..NUM_CARTE and none repeated, so the deck is a
  // permutation; on failure `mazzo` may already be partly overwritten.
  if (v.size() != NUM_CARTE) return false;
  std::array<bool, NUM_CARTE + 1> visto{};
  for (int i = 1; i <= NUM_CARTE; ++i) {
    int id = 0;
    if (!intero(v[i - 1], id) || id < 1 || id > NUM_CARTE || visto[id]) return false;
    visto[id] = true;
    mazzo[i] = id;
  }
  return true;
}

bool leggi_estratti(std::string_view resto, std::vector<double>& numeri) {
  for (const std::string& p : parole(resto)) {
    char* fine = nullptr;
    const double x = std::strtod(p.c_str(), &fine);
    // The whole word must parse as a number in [0, 1); the negated comparison also rejects NaN.
    if (*fine != '\0' || !(x >= 0 && x < 1)) return false;
    numeri.push_back(x);
  }
  return true;
}

// Seat 1's play from its trace line; other seats' lines are only compared.
// False when the line is no play line of ours.
bool leggi_giocata(const std::string& riga, std::vector<Mossa>& mosse_umano) {
  int n = 0, seggio = 0, carta = 0, posto = 0, letti = 0;
  // %n is not counted in the return value and is set only once the scan reaches the opening '[' of
  // "take", so letti left at 0 means the line stopped before its capture list.
  if (std::sscanf(riga.c_str(),
                  "{\"event\":\"play\",\"n\":%d,\"seat\":%d,\"card\":%d,\"slot\":%d,\"take\":[%n",
                  &n, &seggio, &carta, &posto, &letti) != 4 ||
      letti == 0)
    return false;
  if (seggio < 1 || seggio > 4 || carta < 1 || carta > NUM_CARTE || posto < 0 || posto > 10)
    return false;
  Mossa m{seggio, posto, carta, {}, 0, 0};
  std::string_view resto = std::string_view(riga).substr(static_cast<std::size_t>(letti));
  // Reads comma-separated card ids up to ']': "3,17]" adds 3 and then 17; a bad id, or more than
  // NUM_CARTE of them, fails.
  while (!resto.empty() && resto.front() != ']') {
    int id = 0;
    auto [p, ec] = std::from_chars(resto.data(), resto.data() + resto.size(), id);
    if (ec != std::errc() || id < 1 || id > NUM_CARTE || m.prese.size() == NUM_CARTE) return false;
    m.prese.aggiungi(id);
    resto.remove_prefix(static_cast<std::size_t>(p - resto.data()));
    if (!resto.empty() && resto.front() == ',') resto.remove_prefix(1);
  }
  // Running out of text before the closing ']' means the line was cut.
  if (resto.empty()) return false;
  // Only seat 1's plays with a slot above 0 are kept; every other play line is just checked.
  if (seggio == 1 && posto > 0) mosse_umano.push_back(m);
  return true;
}

// Keeps the record being built and the running line number across the calls of one read, so each
// read needs a fresh Lettura.
class Lettura {
 public:
  std::optional<PartitaRegistrata> leggi(const std::string& testo, std::string& errore);

 private:
  bool riga(std::string_view parola, std::string_view resto, const std::string& intera);
  bool intestazione(std::string_view riga, std::string& errore);

  PartitaRegistrata p_;
  int numero_ = 0;
};

bool Lettura::intestazione(std::string_view riga, std::string& errore) {
  const std::string_view attesa = registro::INTESTAZIONE;
  int versione = 0;
  // The header must be the constant, one space, then a version of at least 1, as in
  // "CARTAVOLO-PARTITA 2"; the size test guarantees at least one character after the space.
  if (riga.substr(0, attesa.size()) != attesa || riga.size() < attesa.size() + 2 ||
      riga[attesa.size()] != ' ' || !intero(riga.substr(attesa.size() + 1), versione) ||
      versione < 1) {
    errore = "not a match record";
    return false;
  }
  // Older versions are accepted; a newer one is refused, and its number is named in the message.
  if (versione > registro::VERSIONE) {
    errore = "recorded by a newer version of the game (format " + std::to_string(versione) + ")";
    return false;
  }
  return true;
}

bool Lettura::riga(std::string_view parola, std::string_view resto, const std::string& intera) {
  if (parola == "variante")
    return intero(resto, p_.variante) && (p_.variante == 0 || p_.variante == 2);
  if (parola == "vittoria") return intero(resto, p_.vittoria) && p_.vittoria > 0;
  if (parola == "avversari") {
    if (resto == "normali") return true;
    const std::string_view campioni = "campioni ";
    return resto.substr(0, campioni.size()) == campioni &&
           intero(resto.substr(campioni.size()), p_.iterazioni_campioni) &&
           p_.iterazioni_campioni > 0;
  }
  if (parola == "nome") {
    int seggio = 0;
    const std::size_t spazio = resto.find(' ');
    if (spazio == std::string_view::npos || !intero(resto.substr(0, spazio), seggio) ||
        seggio < 1 || seggio > 4)
      return false;
    // The name is the rest of the line, spaces included; a later line for the same seat replaces
    // it.
    p_.nomi[static_cast<std::size_t>(seggio)] = std::string(resto.substr(spazio + 1));
    return true;
  }
  if (parola == "mano") {
    int n = 0;
    // Hands must come numbered 1, 2, 3… in order, so a gap or a repeat marks the line as damaged.
    if (!intero(resto, n) || n != static_cast<int>(p_.mani.size()) + 1) return false;
    p_.mani.emplace_back();
    return true;
  }
  // Every keyword below belongs to a hand, so none may appear before the first "mano" line.
  if (p_.mani.empty()) return false;
  ManoRegistrata& m = p_.mani.back();
  if (parola == "cartaio") return intero(resto, m.cartaio) && m.cartaio >= 1 && m.cartaio <= 4;
  if (parola == "mazzo") return leggi_mazzo(resto, m.mazzo);
  if (parola == "estratti") return leggi_estratti(resto, m.estratti);
  // Trace lines begin with '{'; play lines among them are parsed as well, while the other trace
  // lines are kept without parsing.
  const bool traccia = parola.substr(0, 1) == "{";
  if (traccia && intera.rfind("{\"event\":\"play\"", 0) == 0 &&
      !leggi_giocata(intera, m.mosse_umano))
    return false;
  if (!traccia && parola != "totali") return false;
  // Trace and totals lines are stored with their line number so that a replay can compare what it
  // produces.
  m.righe.push_back({numero_, intera});
  return true;
}

std::optional<PartitaRegistrata> Lettura::leggi(const std::string& testo, std::string& errore) {
  std::size_t inizio = 0;
  // Only lines ending in '\n' are read, so any text after the last newline, a line cut short, is
  // dropped.
  for (std::size_t fine; (fine = testo.find('\n', inizio)) != std::string::npos;
       inizio = fine + 1) {
    std::string riga = testo.substr(inizio, fine - inizio);
    // A line ending in "\r\n" is accepted the same as "\n".
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    ++numero_;
    if (numero_ == 1) {
      if (!intestazione(riga, errore)) return std::nullopt;
      continue;
    }
    const std::size_t spazio = riga.find(' ');
    const std::string_view intera = riga;
    const std::string_view parola = intera.substr(0, spazio);
    const std::string_view resto =
        spazio == std::string::npos ? std::string_view() : intera.substr(spazio + 1);
    if (!this->riga(parola, resto, riga)) {
      // The message gives the line number and at most 80 characters of the line.
      errore = "line " + std::to_string(numero_) + " is damaged: " + riga.substr(0, 80);
      return std::nullopt;
    }
  }
  // Text holding no complete line at all is not a record.
  if (numero_ == 0) {
    errore = "not a match record";
    return std::nullopt;
  }
  return p_;
}

}  // namespace

std::optional<PartitaRegistrata> leggi_registro(const std::string& testo, std::string& errore) {
  return Lettura().leggi(testo, errore);
}

}  // namespace cartavolo
