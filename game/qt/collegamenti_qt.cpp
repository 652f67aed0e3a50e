// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/qt/collegamenti_qt.h"

#include "game/misure.h"
#include "game/stadi_partita.h"
#include "platform/contesto.h"
#include "scoring/qt/finestra_punteggio_qt.h"
#include "scoring/mostra_punteggio.h"
#include "storage/impostazioni.h"
#include "storage/preferenze.h"
#include "storage/statistiche.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "table/qt/pannello_partner_qt.h"
#include "table/pressione.h"
#include "ui/qt/menu_opzioni_qt.h"

namespace cartavolo {

// Every handler captures ctx by reference, so ctx must outlive the window's callbacks.
void collega_finestra(FinestraTavolo& finestra, Contesto& ctx) {
  finestra.al_ridimensionamento = [&ctx] { Form_Resize(ctx); };
  collega_menu_opzioni(finestra, ctx);
  finestra.alla_pressione = [&ctx](QPointF p) { Form_MouseDown(ctx, p.x(), p.y()); };
  // The pair labels are rebuilt before Set_Write runs, so the saved settings follow the accepted
  // name.
  collega_pannello(finestra, ctx, [&ctx] {
    Leggi_Abbinamenti(ctx);
    Set_Write(ctx);
  });
}

// The score-window lambdas keep a reference to punteggio, which must outlive stadi.
void collega_stadi(StadiPartita& stadi, FinestraPunteggio& punteggio) {
  // The statistics labels are prepared first, then Set_Read reads the settings, then the
  // preferences are loaded.
  stadi.leggi = [](Contesto& c) {
    Leggi_Abbinamenti(c);
    Set_Read(c);
    carica_preferenze(c);
  };
  stadi.registra = [](Contesto& c) { registrazione_partita(c); };
  stadi.mostra_punteggio = [&punteggio](Contesto& c) { mostra_punteggio(c, punteggio); };
  stadi.chiudi_punteggio = [&punteggio](Contesto&) { punteggio.scarica(); };
}

}  // namespace cartavolo
