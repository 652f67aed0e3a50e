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

// The statistics chart and its hint over the buttons.
inline constexpr char LA_COPPIA[] = "La coppia ";
inline constexpr char PARTITE[] = "  partite ";
inline constexpr char VITTORIE[] = "     VITTORIE";
inline constexpr char PERCENTO[] = " %";
inline constexpr char LINEA_ROSSA[] = "Linea rossa = % vittorie";
inline constexpr char DIGITA_NOME[] = "Digita prima il tuo nome";

// "Cancella le statistiche": the question and its title.
inline constexpr char DOMANDA_CANCELLA[] = "Cancellare? (Delete?))";
inline constexpr char TITOLO_CANCELLA[] = "Cancella statistiche";

// The files: where they go when the program's folder cannot be written, and
// what could not be done (followed by the file and the system's reason).
inline constexpr char CARTELLA_NON_SCRIVIBILE[] =
    "La cartella del programma non è scrivibile.\nIl file ";
inline constexpr char SALVATO_IN[] = " è ora salvato in:\n";
inline constexpr char SALVATAGGIO_FALLITO[] = "Impossibile salvare il file ";
inline constexpr char CANCELLAZIONE_FALLITA[] = "Impossibile cancellare il file ";
inline constexpr char NOME_NON_SALVABILE[] =
    "Il nome contiene caratteri che i file del programma non possono contenere: ";

}  // namespace cartavolo::testi
