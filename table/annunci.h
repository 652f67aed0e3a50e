// SPDX-License-Identifier: GPL-3.0-or-later
// The table told in words, for a screen reader: whose turn it is, what each
// player plays and takes, a sweep, and the cards a hand's last capturer
// collects. Card names come from nomi_carte.h.
#pragma once

#include <array>
#include <string>

#include "model/eventi.h"

namespace cartavolo {

using Nomi = std::array<std::string, 5>;

std::string annuncio_turno(const Nomi& nomi, int seggio);
std::string annuncio_giocata(const Nomi& nomi, const FineGiocata& e);
std::string annuncio_raccolta(const Nomi& nomi, const RaccoltaFinale& e);
// "Asso di Coppe, Due di Spade e Tre di Bastoni".
std::string elenco_carte(const CarteMossa& ids);

}  // namespace cartavolo
