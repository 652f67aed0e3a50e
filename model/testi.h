// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the program shows, in one place, exactly as the user reads them.
#pragma once

namespace cartavolo::testi {

// The window's caption; the score window carries the same one.
inline constexpr char TITOLO[] = "Lumarvento - Cartavolo";

// Start-up on too small a screen: three lines.
inline constexpr char DOMANDA_SCHERMO[] =
    "La risoluzione di schermo è alquanto bassa per questo programma.\n"
    "Prego aumentare la risoluzione di schermo\n"
    "Continuare comunque ?";
inline constexpr char DOMANDA_ESCI[] = "Uscire da Cartavolo?";
// The footer under the panel until the first match starts.
inline constexpr char CREDITI[] = "Cartavolo - Lumarvento - software libero GPL-3.0-or-later";

// The score window: its title, the headings of each team's five columns, the
// yes and no of its cells, and its menu.
inline constexpr char SCORES[] = "S C O R E S";
inline constexpr const char* COLONNE_PUNTEGGIO[] = {"Carte", "Denari", "Primiera", "Settebello",
                                                    "Scope"};
inline constexpr char SI[] = "SI";
inline constexpr char NO[] = "NO";
inline constexpr char MENU_PARTITA[] = "&Partita";
inline constexpr char CONTINUA[] = "Continua";
inline constexpr char NUOVA_PARTITA[] = "Nuova Partita";
inline constexpr char ESCI[] = "ESCI";

}  // namespace cartavolo::testi
