// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/regole_presa.h"

#include <algorithm>
#include <bit>

#include "model/contesto.h"
#include "players/combinazioni.h"
#include "players/scelta_presa.h"

namespace cartavolo {

namespace {

bool umano(const Stato& s) {
  return s.turno == 1;
}

// Room for the most options a turn has produced so far; after the first turns
// the lists never allocate again.
constexpr std::size_t RISERVA_UGUALI = 16;
constexpr std::size_t RISERVA_SOMME = 64;

// What the table-driven search leaves in its scratch values after subset f:
// the last position read and the sum of the subset.
void lascia_scratch(Stato& s, unsigned f, int somma) {
  s.contatore = std::bit_width(f);
  s.somma_scelta = somma;
}

// Last digit (id mod 10) of a card or slot value, its rank, and the bit of the
// digit; an empty place (0) has no bit, so it can be read like any other
// without a branch.
constexpr auto CIFRA = [] {
  std::array<std::uint8_t, 256> t{};
  for (int v = 0; v < 256; ++v) t[v] = static_cast<std::uint8_t>(v % 10);
  return t;
}();
constexpr auto RANGO = [] {
  std::array<std::uint8_t, 256> t{};
  for (int v = 0; v < 256; ++v) t[v] = static_cast<std::uint8_t>(valore(v));
  return t;
}();
constexpr auto BIT_CIFRA = [] {
  std::array<std::uint16_t, 256> t{};
  for (int v = 1; v < 256; ++v) t[v] = static_cast<std::uint16_t>(1u << (v % 10));
  return t;
}();

// The cards on the table in reading order: rows 1 to 3, columns 1 to 4, then
// the rows the table has grown by when a card was laid on a full table. A turn
// reads the grid once and applies the rules to every hand card from this list.
struct CarteTavolo {
  std::array<std::uint8_t, COLONNE * RIGHE_MAX> id;
  std::array<std::uint8_t, COLONNE * RIGHE_MAX> cifra;  // id mod 10
  int n = 0;
  unsigned cifre = 0;  // bit d set when a card with id mod 10 = d lies there
};

void leggi_tavolo(const Stato& s, CarteTavolo& t) {
  int n = 0;
  unsigned cifre = 0;
  // Without branches: an empty place is written and then overwritten.
  for (int r = 1, righe = std::min(s.tavolo.righe(), RIGHE_MAX); r <= righe; ++r) {
    for (int c = 1; c <= COLONNE; ++c) {
      const std::uint8_t id = s.tavolo(c, r);
      t.id[n] = id;
      t.cifra[n] = CIFRA[id];
      n += id != 0;
      cifre |= BIT_CIFRA[id];
    }
  }
  t.n = n;
  t.cifre = cifre;
}

void uguale_su(Stato& s, const CarteTavolo& t) {
  s.uguale_possibile = false;
  // Equal rank is equal id mod 10: kings give 0 on both sides.
  const int cifra = s.carta_giocata % 10;
  if (!(t.cifre & (1u << cifra))) return;
  // The matches are gathered without branches, then taken in reading order.
  std::array<std::uint8_t, COLONNE * RIGHE_MAX> uguali;
  int n = 0;
  for (int i = 0; i < t.n; ++i) {
    uguali[n] = t.id[i];
    n += t.cifra[i] == cifra;
  }
  if (umano(s)) {
    if (n == 0) return;
    s.uguale_possibile = true;
    s.num_da_prendere = 1;
    return;
  }
  for (int k = 0; k < n; ++k) s.opzioni.uguali.push_back({s.posto_scelto, uguali[k]});
}

// The lower-card list of valore_giocata: the table cards ranked below it, in
// reading order (kings, id mod 10 = 0, are never lower).
void elenca_minori(Stato& s, const CarteTavolo& t) {
  const int v = s.valore_giocata;
  // Collected without branches (which card is lower is anyone's guess), then
  // copied: the move list past the last lower card keeps what it held.
  std::array<std::uint8_t, COLONNE * RIGHE_MAX> minori;
  int n = 0, somma = 0;
  for (int i = 0; i < t.n; ++i) {
    const int r = t.cifra[i];
    const bool minore = (r != 0) & (r < v);
    minori[n] = t.id[i];
    n += minore;
    somma += minore ? r : 0;
  }
  for (int k = 0; k < n; ++k) s.carte_mossa[k + 1] = minori[k];
  s.contatore = n;
  s.num_da_prendere = n;
  s.somma_scelta = somma;
}

}  // namespace

void carta_uguale(Contesto& ctx) {
  CarteTavolo t;
  leggi_tavolo(ctx.s, t);
  uguale_su(ctx.s, t);
}

void carte_minori(Contesto& ctx) {
  Stato& s = ctx.s;
  s.contatore = 0;
  s.num_da_prendere = 0;
  s.somma_scelta = 0;
  // An equal rank on the table forbids every sum with this card.
  if (fra_le_uguali(s)) return;
  CarteTavolo t;
  leggi_tavolo(s, t);
  elenca_minori(s, t);
}

void cerca_prese(Contesto& ctx) {
  Stato& s = ctx.s;
  Opzioni& o = s.opzioni;
  o.uguali.clear();
  o.somme.clear();
  if (o.uguali.capacity() < RISERVA_UGUALI) o.uguali.reserve(RISERVA_UGUALI);
  if (o.somme.capacity() < RISERVA_SOMME) o.somme.reserve(RISERVA_SOMME);
  CarteTavolo t;
  leggi_tavolo(s, t);

  // Count and total of the table's lower cards for every rank, so that the
  // hand cards combina would not search are known without listing them.
  std::array<int, 10> per_cifra{};
  for (int i = 0; i < t.n; ++i) ++per_cifra[t.cifra[i]];
  std::array<int, 11> n_sotto{}, somma_sotto{};
  for (int v = 2; v <= 10; ++v) {
    // Digit v - 1 is rank v - 1 here: kings (digit 0) are never lower.
    n_sotto[v] = n_sotto[v - 1] + per_cifra[v - 1];
    somma_sotto[v] = somma_sotto[v - 1] + (v - 1) * per_cifra[v - 1];
  }

  // The unplayed cards, read once: the searches below write into the state.
  // Which of them the two searches take up is worked out here, as bit masks
  // by index, so the loops below run over set bits instead of testing each
  // card against the table.
  std::array<int, 11> posti, ids;
  unsigned con_uguale = 0, da_combinare = 0;
  int m = 0;
  for (int posto = 1, n = s.carte_in_mano, seggio = s.turno; posto <= n; ++posto) {
    const int id = s.mani(posto, seggio);
    const bool in_mano = id <= GIOCATA;
    const int v = RANGO[id], k = n_sotto[v];
    // A card that has an equal option gets no sum.
    const bool uguale = (t.cifre >> CIFRA[id]) & 1u;
    const bool somma = !uguale & (k >= 2) & (k <= POSIZIONI_COMBINAZIONE) & (somma_sotto[v] >= v);
    posti[m] = posto;
    ids[m] = id;
    con_uguale |= static_cast<unsigned>(in_mano & uguale) << m;
    da_combinare |= static_cast<unsigned>(in_mano & somma) << m;
    m += in_mano;
  }
  auto gioca_posto = [&s, &posti, &ids](int i) {
    s.posto_scelto = posti[i];
    s.carta_giocata = ids[i];
    s.valore_giocata = valore(ids[i]);
  };
  // Every equal option before any sum.
  for (unsigned resto = con_uguale; resto != 0; resto &= resto - 1) {
    gioca_posto(std::countr_zero(resto));
    uguale_su(s, t);
  }
  for (unsigned resto = da_combinare; resto != 0; resto &= resto - 1) {
    gioca_posto(std::countr_zero(resto));
    elenca_minori(s, t);
    combina(ctx);
  }
}

int combina(Contesto& ctx) {
  Stato& s = ctx.s;
  s.somma_possibile = false;
  const int k = s.num_da_prendere;
  // The table has eight positions: with more lower cards no sum is recognised.
  if (k > POSIZIONI_COMBINAZIONE || s.somma_scelta < s.valore_giocata || k < 2) return 0;

  // Subset f selects list position p when bit p - 1 of f is set, as entry f of
  // the combination table spells it. The sum of f is the sum of f without its
  // lowest bit plus that bit's card, so each subset costs one addition.
  const int v = s.valore_giocata;
  const bool per_umano = umano(s);
  std::array<int, POSIZIONI_COMBINAZIONE> rango{};
  for (int p = 0; p < k; ++p) rango[p] = valore(s.carte_mossa[p + 1]);
  std::array<int, NUM_COMBINAZIONI + 1> somma;
  somma[0] = 0;
  const unsigned ultimo = (1u << k) - 1;
  int ordinale = 0;
  for (unsigned f = 1; f <= ultimo; ++f) {
    somma[f] = somma[f & (f - 1)] + rango[std::countr_zero(f)];
    if (somma[f] != v) continue;
    if (per_umano) {
      s.somma_possibile = true;
      lascia_scratch(s, f, somma[f]);
      return static_cast<int>(f);
    }
    OpzioneSomma o{++ordinale, 0, s.posto_scelto, {}};
    for (unsigned resto = f; resto != 0; resto &= resto - 1)
      o.carte[o.n++] = static_cast<std::uint8_t>(s.carte_mossa[std::countr_zero(resto) + 1]);
    s.opzioni.somme.push_back(o);
  }
  lascia_scratch(s, ultimo, somma[ultimo]);
  return 0;
}

int ids_sottoinsieme(const Stato& s, int f, std::array<int, 8>& ids) {
  const int k = std::min(s.num_da_prendere, POSIZIONI_COMBINAZIONE);
  int n = 0;
  for (int p = 0; p < k; ++p)
    if (f & (1 << p)) ids[n++] = s.carte_mossa[p + 1];
  return n;
}

}  // namespace cartavolo
