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

// The name and partner panel.
inline constexpr char NOME_PREDEFINITO[] = "Player";
inline constexpr char IL_TUO_NOME[] = "Il tuo nome";
inline constexpr char MATTEO[] = "Matteo";
inline constexpr char MARIA[] = "Maria";
inline constexpr char CARLO[] = "Carlo";
inline constexpr char SCELTA_CASUALE[] = "Scelta casuale del Partner";
inline constexpr char OK[] = "OK";
inline constexpr char SUGGERIMENTO_PROFILO[] =
    "Clicca qui per informazioni per la scelta del Partner";
inline constexpr char SUGGERIMENTO_CASUALE[] = "7 e 10 di Denari saranno in coppia";
inline constexpr char SCEGLI_PARTNER[] = "Scegli il Partner";
inline constexpr char DIGITA_NOME[] = "Digita prima il tuo nome";
// The name hint: its first text, and the one it keeps from the first hover on.
inline constexpr char NOME_MAX[] = "Max 6 car. Invio per confermare";
inline constexpr char NOME_DA_A[] = "Da 4 a 6 car. Invio per confermare";
// The three profiles, shown on a press on a player's name.
inline constexpr char PROFILO_MATTEO[] =
    "Matteo ha una memoria discreta per le carte già uscite. Di solito si affida alle giocate "
    "sicure, ma non si tira indietro davanti a una mossa più audace quando serve. Dipende dalla "
    "sua memoria e dalla buona sorte.";
inline constexpr char PROFILO_MARIA[] =
    "Maria ricorda molto bene le carte già giocate. Il suo motto è \"la fortuna aiuta gli "
    "audaci\": su questo fa affidamento più che su ogni altra cosa, e sovente la fortuna le dà "
    "ragione, premiando il suo grande coraggio.";
inline constexpr char PROFILO_CARLO[] =
    "Carlo è un vecchio giocatore. Predilige  la tecnica  dello'spariglio'. Gli nuoce a volte la "
    "sua impulsività. Buone le strategie di gioco.";

// The pairs after the random partner draw, on the button that leads on.
inline constexpr char IN_COPPIA[] = " giocano in coppia";
inline constexpr char VAI_AL_CARTARO[] = "Vai alla scelta del Cartaro";
// The dealing-pair draw after two cards of the same rank.
inline constexpr char RIPETERE[] = "Ripetere";

// The statistics chart and its hint over the buttons.
inline constexpr char LA_COPPIA[] = "La coppia ";
inline constexpr char PARTITE[] = "  partite ";
inline constexpr char VITTORIE[] = "     VITTORIE";
inline constexpr char PERCENTO[] = " %";
inline constexpr char LINEA_ROSSA[] = "Linea rossa = % vittorie";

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

// What a screen reader hears of the table: its name, the turn, each play
// and sweep, and the last capture of a hand.
inline constexpr char NOME_TAVOLO[] = "Tavolo";
inline constexpr char NOME_MANO[] = "La tua mano";
inline constexpr char NOME_CARTE_TAVOLO[] = "Carte sul tavolo";
inline constexpr char TOCCA_A_TE[] = "Tocca a te";
inline constexpr char TOCCA_A[] = "Tocca a ";
inline constexpr char GIOCA[] = " gioca ";
inline constexpr char E_PRENDE[] = " e prende ";
inline constexpr char SCOPA[] = ". Scopa!";
inline constexpr char PRENDE_IL_RESTO[] = " prende le carte rimaste: ";

}  // namespace cartavolo::testi
