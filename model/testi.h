// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the program shows, in one place, exactly as the user reads them.
#pragma once

namespace cartavolo::testi {

// The window's caption; the score window carries the same one.
inline constexpr char TITOLO[] = "Lumarvento - Cartavolo";

// The table window's menu bar, menu by menu; its first menu is MENU_PARTITA,
// as on the score window.
inline constexpr char CLASSICA[] = "Classica con 4 carrte sul tavolo";
inline constexpr char SENZA_CARTE_INIZIALI[] = "Se nza carte iniziali sul tavolo";
inline constexpr char PARTITA_A_11[] = "Partita a 11 punti";
inline constexpr char PARTITA_A_21[] = "Partita a 21 punti";
// The hand's log and the hint, each with its key.
inline constexpr char CRONOLOGIA[] = "&Cronologia";
inline constexpr char TASTO_CRONOLOGIA[] = "C";
inline constexpr char SUGGERIMENTO[] = "&Suggerimento";
inline constexpr char TASTO_SUGGERIMENTO[] = "S";
inline constexpr char MENU_REGOLE[] = "&Regole";
inline constexpr char MENU_MUSICA[] = "&Musica";
inline constexpr char NESSUNA[] = "Nessuna";
inline constexpr char MODO_SEQUENZIALE[] = "MODO SEQUENZIALE";
inline constexpr char MENU_OPZIONI[] = "&Opzioni";
inline constexpr char VELOCITA_DI_GIOCO[] = "Velocità di gioco";
inline constexpr char VELOCITA_BASSA[] = "bassa";
inline constexpr char VELOCITA_MEDIA[] = "media";
inline constexpr char VELOCITA_ALTA[] = "alta";
inline constexpr char CANCELLA_STATISTICHE[] = "Cancella le statistiche";
// Who the two opponents are; chosen before a match.
inline constexpr char MENU_AVVERSARI[] = "&Avversari";
inline constexpr char AVVERSARI_NORMALI[] = "&Normali";
inline constexpr char AVVERSARI_CAMPIONI[] = "&Campioni";
inline constexpr char MENU_HELP[] = "&Help";
inline constexpr char MENU_INFO[] = "&Info";
inline constexpr char MENU_ESCI[] = "&Esci";

// Start-up on too small a screen: three lines.
inline constexpr char DOMANDA_SCHERMO[] =
    "La risoluzione di schermo è alquanto bassa per questo programma.\n"
    "Prego aumentare la risoluzione di schermo\n"
    "Continuare comunque ?";
inline constexpr char DOMANDA_ESCI[] = "Uscire da Cartavolo?";
// Start-up, before the panel, when a match was cut short (Sì resumes it).
inline constexpr char DOMANDA_RIPRESA[] = "C'è una partita interrotta: riprenderla?";
// The footer under the panel until the first match starts.
inline constexpr char CREDITI[] = "Cartavolo - Lumarvento - software libero GPL-3.0-or-later";

// The score window: its title, the headings of each team's five columns, the
// yes and no of its cells, and its menu.
inline constexpr char SCORES[] = "S C O R E S";
inline constexpr const char* COLONNE_PUNTEGGIO[] = {"Carte", "Denari", "Primiera", "Settebello",
                                                    "Scope"};
inline constexpr char SI[] = "SI";
inline constexpr char NO[] = "NO";
// A cell as a screen reader reads it: its heading, this, then what it holds.
inline constexpr char DOPO_COLONNA[] = ": ";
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

// The statistics buttons under the panel. The blank after Carlo is the design's.
inline constexpr char TU_MATTEO[] = "Tu-Matteo";
inline constexpr char TU_MARIA[] = "Tu-Maria";
inline constexpr char TU_CARLO[] = "Tu-Carlo ";
// The pair labels of the buttons join the human's name and the partner's with
// TRATTINO; a label that starts with this stands for no name typed yet.
inline constexpr char ABBINAMENTO_SENZA_NOME[] = "Tu -";

// The statistics chart and its hint over the buttons.
inline constexpr char LA_COPPIA[] = "La coppia ";
inline constexpr char TRATTINO[] = " - ";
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

// What a screen reader hears of the table: its name, its lists, and the bar
// of announcements; then the announcements, in the order a hand brings them.
inline constexpr char NOME_TAVOLO[] = "Tavolo";
inline constexpr char NOME_MANO[] = "La tua mano";
inline constexpr char NOME_CARTE_TAVOLO[] = "Carte sul tavolo";
inline constexpr char NOME_ANNUNCI[] = "Annunci";
// The random partner draw: "Sette di Denari a Matteo".
inline constexpr char A[] = " a ";
inline constexpr char A_TE[] = " a te";
// The dealing-pair draw: "Pesca una carta dal mazzo per Ugo e Maria: premi
// Spazio", "Ugo e Maria: Cinque di Coppe", "Vincono Ugo e Maria. Cartaro: Maria".
inline constexpr char PESCA_PER[] = "Pesca una carta dal mazzo per ";
inline constexpr char PREMI_SPAZIO[] = ": premi Spazio";
inline constexpr char DUE_PUNTI[] = ": ";
inline constexpr char PARI_RIPETERE[] = "Carte di pari valore: ripetere";
inline constexpr char VINCONO[] = "Vincono ";
inline constexpr char CARTARO[] = ". Cartaro: ";
inline constexpr char CARTARO_TU[] = ". Il cartaro sei tu";
// A hand begins: "Mano 2: tocca a Maria. Sul tavolo: ...".
inline constexpr char MANO[] = "Mano ";
inline constexpr char TOCCA_A[] = ": tocca a ";
inline constexpr char TOCCA_A_TE_MANO[] = ": tocca a te";
inline constexpr char SUL_TAVOLO[] = ". Sul tavolo: ";
// The human's turn: "Tocca a te: 7 carte in mano".
inline constexpr char TOCCA_A_TE[] = "Tocca a te: ";
inline constexpr char CARTE_IN_MANO[] = " carte in mano";
inline constexpr char CARTA_IN_MANO[] = " carta in mano";
// The capture owed; each mark set or taken off, and what the marks make:
// "Segnata Tre di Coppe. Presa accettata".
inline constexpr char HAI_GIOCATO[] = "Hai giocato ";
inline constexpr char SEGNA_LE_CARTE[] = ": segna le carte da prendere";
inline constexpr char SEGNATA[] = "Segnata ";
inline constexpr char TOLTA[] = "Tolta ";
inline constexpr char PRESA_ACCETTATA[] = ". Presa accettata";
inline constexpr char PRESA_NON_VALIDA[] = ". Presa non valida: togli un segno";
// The plays: "Matteo gioca Sette di Denari e prende ...", "Giochi ... e prendi
// ...", a sweep, and the cards the last capturer collects.
inline constexpr char GIOCA[] = " gioca ";
inline constexpr char E_PRENDE[] = " e prende ";
inline constexpr char GIOCHI[] = "Giochi ";
inline constexpr char E_PRENDI[] = " e prendi ";
inline constexpr char SCOPA[] = ". Scopa!";
inline constexpr char PRENDE_IL_RESTO[] = " prende le carte rimaste: ";
inline constexpr char PRENDI_IL_RESTO[] = "Prendi le carte rimaste: ";
// The hint, in the plays' own words: "Suggerimento: gioca Sette di Denari e
// prendi Tre di Coppe"; asked for when it is not the human's turn to choose a
// card, what it says instead.
inline constexpr char SUGGERIMENTO_GIOCA[] = "Suggerimento: gioca ";
inline constexpr char SUGGERIMENTO_NON_ORA[] = "Il suggerimento si chiede quando tocca a te";
// The hand's log: its name for a screen reader, and the line it shows before
// the first hand.
inline constexpr char NOME_CRONOLOGIA[] = "Cronologia";
inline constexpr char CRONOLOGIA_VUOTA[] = "Nessuna giocata";
// The hand's points: "Punti della mano: Ugo e Maria 3, Matteo e Carlo 1.
// Totale: Ugo e Maria 5, Matteo e Carlo 3. Vincono la partita Ugo e Maria".
inline constexpr char PUNTI_DELLA_MANO[] = "Punti della mano: ";
inline constexpr char TOTALE[] = ". Totale: ";
inline constexpr char VINCONO_LA_PARTITA[] = ". Vincono la partita ";
inline constexpr char SPAZIO[] = " ";
// A list of cards: commas between them, and "e" before the last.
inline constexpr char VIRGOLA[] = ", ";
inline constexpr char E_ULTIMA[] = " e ";

// The name of every card, as a screen reader says it: "Sette di Denari",
// "Re di Spade". Rank 1..10 and suit 1..4 as the card model counts them.
inline constexpr const char* NOMI_VALORI[] = {
    "", "Asso", "Due", "Tre", "Quattro", "Cinque", "Sei", "Sette", "Fante", "Cavallo", "Re"};
inline constexpr const char* NOMI_SEMI[] = {"", "Denari", "Coppe", "Bastoni", "Spade"};
inline constexpr char DI[] = " di ";

// What a screen reader hears of the score window: its name, its painted
// title, a team ("Anna e Maria"), where a cell stands ("Anna e Maria, mano 2"),
// what a total is, and the lists of each team's primiera and captured cards.
inline constexpr char NOME_PUNTEGGIO[] = "Punteggio";
inline constexpr char TITOLO_PUNTEGGIO[] = "Scores";
inline constexpr char TRA_COMPAGNI[] = " e ";
inline constexpr char CELLA_MANO[] = ", mano ";
inline constexpr char NOME_TOTALE[] = "Totale";
inline constexpr char PRIMIERA_DI[] = "Primiera di ";
inline constexpr char CARTE_PRESE_DA[] = "Carte prese da ";

// The help, rules and about panels. The help: the options, the opponents in
// force (AIUTO_AVVERSARI, then NOME_NORMALI or NOME_CAMPIONI, then
// AIUTO_AVVERSARI_FINE), and the keys that play the game without a mouse.
inline constexpr char AIUTO[] =
    "- Dal menu Opzioni puoi\n"
    "  regolare la velocità del\n"
    "  gioco secondo la potenza\n"
    "  del tuo computer.\n"
    "- Imposta anche il tuo nome.\n"
    "  Serve per le statistiche\n"
    "  delle partite che giochi.\n"
    "- Queste impostazioni sono\n"
    "  ricordate anche dopo la\n"
    "  chiusura del gioco, finché\n"
    "  non decidi di cambiarle.\n";
inline constexpr char AIUTO_AVVERSARI[] =
    "- Opzioni > Avversari, prima\n"
    "  di una partita: Normali, o\n"
    "  Campioni, che pensano più\n"
    "  a fondo. Il compagno resta\n"
    "  quello che hai scelto.\n"
    "  Avversari ora: ";
inline constexpr char AIUTO_AVVERSARI_FINE[] = ".\n";
inline constexpr char AIUTO_TASTI[] =
    "\n"
    "Giocare con la tastiera\n"
    "- Sinistra e Destra, o le\n"
    "  cifre da 1 a 9 e 0:\n"
    "  scegli la carta in mano.\n"
    "- Invio o Spazio: gioca la\n"
    "  carta scelta.\n"
    "- Tab e Maiusc+Tab: passa\n"
    "  alle carte del tavolo da\n"
    "  prendere; Spazio le\n"
    "  segna o toglie il segno.\n"
    "- Spazio: pesca dal mazzo\n"
    "  per la scelta del cartaro.\n"
    "- S: suggerimento; ti\n"
    "  indica la carta da giocare\n"
    "  e quelle da prendere.\n"
    "- C: mostra o chiude la\n"
    "  cronologia della mano;\n"
    "  Esc torna alle carte.\n"
    "- Alt con la lettera\n"
    "  sottolineata apre i menu;\n"
    "  Tab passa da un comando\n"
    "  all'altro nei pannelli.";

inline constexpr char REGOLE[] =
    "La scopa è uno dei giochi di carte più antichi e più amati d'Italia. Si giocava già "
    "nelle osterie secoli fa, e le sue regole furono messe per iscritto nel Settecento, in un "
    "trattato napoletano che ancora oggi si cita quando al tavolo nasce una disputa.\n"
    "Qui si gioca in quattro, in due coppie sedute una di fronte all'altra. Le regole sono "
    "quelle della scopa, ma in quattro le situazioni si fanno più complesse: bisogna pensare "
    "alle carte del compagno oltre che alle proprie, e a quelle che gli avversari possono "
    "ancora tenere in mano.\n"
    "Il mazzo è quello di quaranta carte con i semi italiani, qui nel disegno triestino: "
    "denari, coppe, bastoni e spade, ognuno con l'asso, le carte dal 2 al 7 e tre figure, il "
    "fante, il cavallo e il re, che valgono 8, 9 e 10.\n"
    "Il programma dà a ciascuno dei tre giocatori del computer, Matteo, Maria e Carlo, un "
    "carattere di gioco tutto suo: c'è chi rischia volentieri e chi preferisce andare sul "
    "sicuro. Le statistiche delle partite ti aiutano a scoprire con chi di loro ti trovi "
    "meglio, cioè il tuo compagno ideale.\n"
    "La partita classica comincia con quattro carte scoperte sul tavolo. La variante senza "
    "carte iniziali sul tavolo aggiunge incertezza alle prime fasi della mano, perché nessuno "
    "sa ancora quali carte siano in gioco.\n"
    "Se giochi con le carte francesi, ricorda che i quadri fanno la parte dei denari.\n"
    "_________________________\n"
    "Scelta del Partner\n"
    "All'inizio di ogni partita scrivi il tuo nome e scegli il compagno fra Matteo, Maria e "
    "Carlo.\n"
    "Puoi anche lasciare la scelta al caso: si scoprono le carte del mazzo una alla volta, e "
    "chi trova il 7 di denari gioca in coppia con chi trova il 10 di denari, il re.\n"
    "Prima di ogni mano ciascuna coppia pesca poi una carta dal mazzo al centro del tavolo: "
    "la coppia che pesca la carta più alta fa le carte, e chi dei due le distribuisce viene "
    "estratto a sorte.\n"
    "_________________________\n"
    "Regole del gioco\n"
    "La partita finisce quando una coppia arriva a 11 punti o li supera (a 21, se hai scelto "
    "la partita lunga). Se le due coppie hanno lo stesso totale si continua a giocare finché "
    "una non passa avanti.\n"
    "Il cartaro mette quattro carte scoperte sul tavolo e distribuisce tutte le altre ai "
    "giocatori; comincia il giocatore alla destra del cartaro. Nella variante senza carte "
    "iniziali il tavolo resta vuoto e ogni giocatore riceve dieci carte.\n"
    "A turno ognuno gioca una carta. Se sul tavolo c'è una carta dello stesso valore, la "
    "deve prendere; altrimenti può prendere le carte la cui somma è uguale al valore della "
    "carta giocata. Se non c'è niente da prendere, la carta resta sul tavolo.\n"
    "Per giocare premi su una carta della tua mano. Se la presa non è obbligata, segna con "
    "il mouse le carte del tavolo che vuoi prendere: la presa è accettata appena le carte "
    "segnate formano una presa valida.\n"
    "Chi porta via tutte le carte del tavolo fa scopa: vale un punto, e la carta che ha fatto "
    "scopa resta visibile accanto al mazzetto della coppia. Alla fine della mano le carte "
    "rimaste sul tavolo vanno a chi ha fatto l'ultima presa.\n"
    "La primiera, che qui chiamiamo settanta, si conta prendendo per ogni seme la carta "
    "migliore che la coppia ha preso, con questi valori:\n"
    "  7 = 21\n"
    "  6 = 18\n"
    "  asso = 16\n"
    "  5 = 15\n"
    "  4 = 14\n"
    "  3 = 13\n"
    "  2 = 12\n"
    "  figure (8, 9, 10) = 10\n"
    "La coppia con la somma più alta vince il punto del settanta; a somme pari non lo prende "
    "nessuno.\n"
    "Qualche consiglio:\n"
    "- tieni a mente le carte già uscite, soprattutto i sette e i denari;\n"
    "- evita di lasciare sul tavolo una somma che un avversario può prendere tutta in una "
    "volta;\n"
    "- quando il tuo compagno può fare scopa, lasciagli il tavolo pulito da carte scomode;\n"
    "- se hai in mano due carte dello stesso valore, giocarne una quando sul tavolo c'è "
    "la sua uguale ti permette spesso di riprendere più tardi;\n"
    "- verso la fine della mano conta le carte rimaste: l'ultima presa porta via tutto ciò "
    "che resta sul tavolo;\n"
    "- il 7 di denari, il settebello, vale un punto da solo: non lasciarlo scappare.\n"
    "I punti di ogni mano sono cinque:\n"
    "- carte: alla coppia che ne ha prese più di venti;\n"
    "- denari: alla coppia che ha preso più di cinque denari;\n"
    "- settanta: alla coppia che vince la primiera;\n"
    "- settebello: alla coppia che ha preso il 7 di denari;\n"
    "- scope: un punto per ogni scopa fatta.\n"
    "Alla fine di ogni mano la finestra del punteggio mostra i punti delle cinque voci, i "
    "totali della partita e tutte le carte prese dalle due coppie.";

// The about panel: three centred lines, and a fourth with the opponents.
inline constexpr char INFO[] = "Cartavolo\nver. 5.5.2\nCarte triestine";
inline constexpr char INFO_AVVERSARI[] = "\nAvversari: ";
// The opponents as the help and the about panel name them.
inline constexpr char NOME_NORMALI[] = "Normali";
inline constexpr char NOME_CAMPIONI[] = "Campioni";

}  // namespace cartavolo::testi
