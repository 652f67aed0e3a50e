// SPDX-License-Identifier: GPL-3.0-or-later
// The game: the table window runs the start-up and the match loop, which waits
// in the event loop whenever it waits for anything.
#include <QApplication>
#include <QStandardPaths>
#include <QStyleFactory>
#include <exception>

#include "game/partita.h"
#include "game/qt/collegamenti_qt.h"
#include "game/qt/tavolata_qt.h"
#include "game/salvataggio.h"
#include "game/stadi_partita.h"
#include "model/avvisi.h"
#include "platform/contesto.h"
#include "platform/qt/cartella_dati.h"
#include "platform/qt/ciclo_eventi_qt.h"
#include "platform/qt/icona.h"
#include "platform/qt/immagini_svg.h"
#include "platform/qt/posta_qt.h"
#include "platform/qt/registro_qt.h"
#include "platform/qt/stile_qt.h"
#include "platform/qt/traduzioni.h"
#include "platform/sdl/audio_differito.h"
#include "players/campione.h"
#include "scoring/qt/finestra_punteggio_qt.h"
#include "storage/file_partita.h"
#include "storage/impostazioni.h"
#include "storage/scrittore_registro.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "ui/qt/menu_musica_qt.h"

using namespace cartavolo;

int main(int argc, char** argv) {
  // The menus belong to the window, where the table has always had them;
  // offering them to a desktop's global menu bar cost 2 ms of every start.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication app(argc, argv);
  // The style the user or the desktop chose, under the table's own.
  QApplication::setStyle(new StileTavolo(QStyleFactory::create(QApplication::style()->name())));
  // What the core has to say goes to the game's log categories.
  dirigi_avvisi(avviso_nel_registro);
  // The installed desktop entry and icon carry this id.
  QGuiApplication::setDesktopFileName("io.github.lumarvento.Cartavolo");
  carica_traduzioni(app);
  const QString cartella = cartella_dati(QCoreApplication::applicationDirPath());
  ImmaginiSvg immagini;
  QString errore;
  if (!immagini.carica(cartella + "/carte", errore)) {
    qCCritical(registro_file).noquote() << errore;
    return 1;
  }

  CicloEventiQt ciclo;
  // For tools/schermate.sh alone: a faster pace (see the README).
  if (const double volte = qEnvironmentVariableIntValue("CARTAVOLO_RITMO"); volte > 1)
    ciclo.ritmo(volte);
  AudioDifferito suoni(cartella.toStdString(), posta_qt, ritarda_qt);
  CasualeOrologio casuale;
  // The play draws through the recorder, which keeps each number for the
  // match's record; the shuffles draw from the same generator directly.
  CasualeRegistrato estrazioni(casuale);
  FinestraTavolo finestra(immagini);
  finestra.alla_chiusura = [&ciclo] { ciclo.chiudi(); };
  // Drawing the icon, and loading SDL and opening the sound device, take
  // longer than showing the cloth. The window manager takes the icon when it
  // comes; a sound wanted earlier sets SDL up then.
  finestra.dopo_la_comparsa([&suoni] {
    QApplication::setWindowIcon(icona_da_svg(":/io.github.lumarvento.Cartavolo.svg"));
    suoni.prepara();
  });
  ciclo.prima_di_attendere = [&finestra] { finestra.mostra_subito(); };
  Contesto ctx(Piattaforma{
      finestra.superficie(), ciclo, suoni, finestra, estrazioni, casuale, cartella.toStdString(),
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()});
  collega_finestra(finestra, ctx);
  FinestraPunteggio punteggio(immagini, ctx.s);
  punteggio.alla_chiusura = finestra.alla_chiusura;
  Tavolata tavolata(ctx, finestra, punteggio);
  StadiPartita stadi;
  collega_stadi(stadi, punteggio);
  ScrittoreRegistro registro(
      ctx.s, estrazioni,
      ctx.p.cartella_dati.empty() ? std::string() : ctx.p.cartella_dati + "/partite");
  registro.iterazioni_campioni = OpzioniCampione{}.iterazioni;
  Iscrizione iscrizione_registro(ctx.eventi, registro);
  // Last among the listeners: a play is saved once everything has shown it.
  Salvataggio salvataggio(ctx, percorso_partita(ctx.p), &punteggio);
  Iscrizione iscrizione_salvataggio(ctx.eventi, salvataggio);
  salvataggio.registro = &registro;
  stadi.salvataggio = &salvataggio;
  ComandiMusicaPannelli comandi(finestra, ctx, suoni);
  comandi.musica().scrivi_impostazioni = [&ctx] { salva_scelta_musica(ctx); };

  // The game runs here, below no handler of Qt's: every wait serves the events
  // itself, and whatever ends the game unwinds straight to this point.
  try {
    avvio(ctx, stadi);
  } catch (const Uscita&) {
    return 0;
  } catch (const std::exception& e) {
    qCCritical(registro_avvio).noquote() << e.what();
    return 1;
  }
  return 0;
}
