// SPDX-License-Identifier: GPL-3.0-or-later
// The table told in words, for a screen reader: whose turn it is, what each
// player plays and takes, a sweep, and the cards a hand's last capturer
// collects. Card names come from nomi_carte.h.
#pragma once

#include <string>

#include "model/contesto.h"

namespace cartavolo {

std::string annuncio_turno(const Stato& s);
std::string annuncio_giocata(const Stato& s, const EsitoMossa& esito);
std::string annuncio_raccolta(const Stato& s, const EsitoMossa& esito);
// "Asso di Coppe, Due di Spade e Tre di Bastoni".
std::string elenco_carte(const int* ids, int n);

}  // namespace cartavolo
