// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/punti.h"

#include "model/stato.h"

namespace cartavolo {

namespace {
// One point to whichever side of `pari` the count of team 1 falls; none on a tie.
void maggioranza(PuntiMano& p, int conto1, int pari) {
  if (conto1 > pari) ++p.coppia1;
  if (conto1 < pari) ++p.coppia2;
}
}  // namespace

PuntiMano punti_mano(const Stato& s) {
  PuntiMano p;
  maggioranza(p, s.num_prese, 20);
  maggioranza(p, s.num_denari, 5);
  if (s.vince_settanta == 1) ++p.coppia1;
  if (s.vince_settanta == 2) ++p.coppia2;
  if (s.settebello_preso)
    ++p.coppia1;
  else
    ++p.coppia2;
  p.coppia1 += s.scope_coppia[0];
  p.coppia2 += s.scope_coppia[2];
  return p;
}

bool partita_decisa(int punti1, int punti2, int punti_vittoria) {
  return (punti1 >= punti_vittoria || punti2 >= punti_vittoria) && punti1 != punti2;
}

}  // namespace cartavolo
