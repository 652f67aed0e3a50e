// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey: the real program offscreen, wired as the game's main wires it,
// on the headless clock, driven by random events from a seeded generator:
// presses anywhere with any button, the menus' commands, the panel's widgets,
// keys in the name box and on the table, the score window's commands,
// resizes, the end of a song, the close boxes. Part of the events do what the game waits for, so
// that whole matches get played. Every play is checked by the watcher, every
// hand's points against the cards the teams took; a watchdog fails the run
// when nothing progresses for a virtual minute. Quitting starts the program
// again. The default run is short; CARTAVOLO_SCIMMIA sets the number of
// events (10000 for the full run), CARTAVOLO_SCIMMIA_SEME the generator's seed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <tuple>

#include "game/qt/collegamenti_qt.h"
#include "game/qt/tavolata_qt.h"
#include "game/misure.h"
#include "game/partita.h"
#include "game/stadi_partita.h"
#include "platform/contesto.h"
#include "model/testi.h"
#include "platform/headless/headless.h"
#include "platform/qt/immagini_svg.h"
#include "players/turno_computer.h"
#include "scoring/qt/finestra_punteggio_qt.h"
#include "scoring/mostra_punteggio.h"
#include "storage/file_testo.h"
#include "storage/impostazioni.h"
#include "storage/statistiche.h"
#include "table/disegno.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "table/layout.h"
#include "table/qt/pannello_partner_qt.h"
#include "table/pressione.h"
#include "table/qt/tastiera_qt.h"
#include "table/turno_umano.h"
#include "tests/presa_legale.h"
#include "tests/sorvegliante.h"
#include "ui/qt/menu_musica_qt.h"
#include "ui/qt/menu_opzioni_qt.h"

namespace cartavolo {
namespace {

constexpr long EVENTI_PREDEFINITI = 3000;
// The user's time per gesture on the watchdog's clock, on top of the game's pauses.
constexpr double MS_PER_EVENTO = 250;
constexpr double MINUTO_MS = 60000;

// A positive number from the environment, or `altrimenti`.
long dall_ambiente(const char* nome, long altrimenti) {
  const char* v = std::getenv(nome);
  if (v == nullptr || *v == '\0') return altrimenti;
  char* fine = nullptr;
  const long n = std::strtol(v, &fine, 10);
  return *fine == '\0' && n > 0 ? n : altrimenti;
}

// The offscreen platform's notes on what it cannot do (raise a window, size a
// popup menu, grab the keyboard) say nothing about the game: they are dropped.
QtMessageHandler gestore_qt = nullptr;
void filtra_note_offscreen(QtMsgType tipo, const QMessageLogContext& c, const QString& m) {
  if (m.startsWith("This plugin does not support")) return;
  if (gestore_qt) gestore_qt(tipo, c, m);
}

// Thrown by the watchdog to end a run that stopped progressing.
struct Bloccato {};

class LettoreFinto : public LettoreMusica {
 public:
  bool apri(const std::string&) override { return true; }
  bool suona() override { return true; }
  void chiudi() override {}
};

// The match loop's stages as the game runs them, counted, with each hand's
// points checked against the cards the watcher saw the teams take.
class StadiContati : public StadiPartita {
 public:
  explicit StadiContati(prova::Sorvegliante& v) : v_(v) {}
  void pannello_partner(Contesto& ctx) override {
    ++stadi;
    StadiPartita::pannello_partner(ctx);
    ++stadi;
  }
  void sorteggio_cartaio(Contesto& ctx) override {
    ++stadi;
    StadiPartita::sorteggio_cartaio(ctx);
  }
  void gioca_mano(Contesto& ctx) override {
    ++stadi;
    StadiPartita::gioca_mano(ctx);
  }
  void punteggio(Contesto& ctx) override {
    ++stadi;
    const Stato& s = ctx.s;
    const PuntiMano attesi = v_.controlla_fine_mano(s);
    const int prima1 = s.punti_coppia1, prima2 = s.punti_coppia2;
    StadiPartita::punteggio(ctx);
    ++mani;
    EXPECT_EQ(s.punti_coppia1 - prima1, attesi.coppia1) << "hand " << v_.mani;
    EXPECT_EQ(s.punti_coppia2 - prima2, attesi.coppia2) << "hand " << v_.mani;
    if (partita_decisa(s.punti_coppia1, s.punti_coppia2, s.punti_vittoria)) ++decise;
  }
  void registra_partita(Contesto& ctx) override {
    ++partite;
    StadiPartita::registra_partita(ctx);
  }

  long stadi = 0, mani = 0, partite = 0, decise = 0;

 private:
  prova::Sorvegliante& v_;
};

// One run of the program, from start-up until it is quit, wired as main does;
// its files live in `cartella` from one run to the next.
struct Programma {
  Programma(ImmaginiSvg& immagini, const std::string& cartella, std::uint64_t seme)
      : finestra(immagini),
        casuale(seme),
        mazzo(seme + 1),
        ctx(Piattaforma{finestra.superficie(), ciclo, suoni, finestra, casuale, mazzo, cartella}),
        punteggio(immagini, ctx.s),
        stadi(sorvegliante) {
    finestra.alla_chiusura = [this] { chiuso = true; };
    collega_finestra(finestra, ctx);
    punteggio.alla_chiusura = finestra.alla_chiusura;
    tavolata = std::make_unique<Tavolata>(ctx, finestra, punteggio);
    collega_stadi(stadi, punteggio);
    comandi = std::make_unique<ComandiMusicaPannelli>(finestra, ctx, lettore);
    comandi->musica().scrivi_impostazioni = [this] { salva_scelta_musica(ctx); };
    sorvegliante.sorveglia(ctx);
  }
  TastieraTavolo& tastiera() { return tavolata->tastiera(); }

  FinestraTavolo finestra;
  CicloVirtuale ciclo;
  SuoniMuti suoni;
  CasualeSeme casuale, mazzo;
  Contesto ctx;
  FinestraPunteggio punteggio;
  LettoreFinto lettore;
  std::unique_ptr<ComandiMusicaPannelli> comandi;
  std::unique_ptr<Tavolata> tavolata;
  prova::Sorvegliante sorvegliante;
  StadiContati stadi;
  bool chiuso = false;
};

class Scimmia {
 public:
  Scimmia(std::uint64_t seme, long eventi) : gen_(seme), budget_(eventi) {}

  // Starts the program again after every quit until the events are spent.
  void corri(ImmaginiSvg& immagini, const std::string& cartella) {
    rispondi_alle_domande();
    while (eventi < budget_ && !::testing::Test::HasFailure()) {
      p_ = std::make_unique<Programma>(immagini, cartella, gen_());
      p_->ciclo.ad_ogni_pompa = [this] {
        if (u() < 0.3) evento();
      };
      std::function<void()> in_attesa = [this, &in_attesa] {
        evento();
        p_->ciclo.eventi.push_back(in_attesa);
      };
      p_->ciclo.eventi.push_back(in_attesa);
      try {
        avvio(p_->ctx, p_->stadi);
        ADD_FAILURE() << "the game returned without quitting";
      } catch (const Uscita&) {
        uscite += eventi < budget_ || p_->chiuso;  // not the end of the events
      } catch (const Bloccato&) {
      }
      somma(*p_);
      tempo_base_ += p_->ciclo.adesso_ms();
      p_.reset();
    }
    risposte_.stop();
  }

  long eventi = 0, uscite = 0;
  long giocate = 0, mani = 0, partite = 0, decise = 0;

 private:
  double u() { return std::uniform_real_distribution<double>(0, 1)(gen_); }
  int tra(int da, int a) { return std::uniform_int_distribution<int>(da, a)(gen_); }
  template <class T>
  T a_caso(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(tra(0, static_cast<int>(v.size()) - 1))];
  }

  void somma(const Programma& p) {
    giocate += p.sorvegliante.giocate;
    mani += p.stadi.mani;
    partite += p.stadi.partite;
    decise += p.stadi.decise;
  }

  // Message boxes run a modal loop of their own; a timer answers them there:
  // the screen question Yes, the exit question mostly No, others at random.
  void rispondi_alle_domande() {
    QObject::connect(&risposte_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      const QString testo = box->text();
      bool si = u() < 0.5;
      if (testo == QString::fromUtf8(testi::DOMANDA_SCHERMO)) si = true;
      if (testo == QString::fromUtf8(testi::DOMANDA_ESCI)) si = u() < 0.1;
      QAbstractButton* b = box->button(si ? QMessageBox::Yes : QMessageBox::No);
      if (b == nullptr) b = box->buttons().value(0);
      if (b) b->click();
    });
    risposte_.start(0);
  }

  // One event; a quit it asked for unwinds the game from here, as the game's
  // own loop would at its next wait.
  void evento() {
    if (eventi >= budget_) throw Uscita{};
    ++eventi;
    const double x = u();
    if (x < 0.40)
      mossa_utile();
    else if (x < 0.62)
      premi_panno();
    else if (x < 0.74)
      premi_widget();
    else if (x < 0.82)
      voce_di_menu();
    else if (x < 0.85)
      tasti_nel_nome();
    else if (x < 0.88)
      tasti_sul_tavolo();
    else if (x < 0.92)
      passa_sopra();
    else if (x < 0.96)
      comando_punteggio();
    else if (x < 0.985)
      ridimensiona();
    else if (x < 0.998)
      fine_canzone();
    else
      chiudi_una_finestra();
    if (p_->chiuso) throw Uscita{};
    cane_da_guardia();
  }

  // The watchdog's clock: the game's pauses plus the user's gestures. Progress
  // is a play, a card dealt, drawn or played (its sound), a stage begun or
  // left, a change of phase or seat.
  void cane_da_guardia() {
    const Stato& s = p_->ctx.s;
    const double adesso = tempo_base_ + p_->ciclo.adesso_ms() + eventi * MS_PER_EVENTO;
    auto firma = std::make_tuple(p_->sorvegliante.giocate, p_->suoni.carte, p_->stadi.stadi, s.fase,
                                 s.turno, s.giocate, s.partner_confermato);
    if (firma != firma_ || ultimo_progresso_ < 0 || p_.get() != visto_) {
      firma_ = firma;
      visto_ = p_.get();
      ultimo_progresso_ = adesso;
      return;
    }
    if (adesso - ultimo_progresso_ <= MINUTO_MS) return;
    ADD_FAILURE() << "nothing progressed for a virtual minute: phase " << static_cast<int>(s.fase) << " turno "
                  << s.turno << " giocate " << s.giocate << " blocco " << s.blocco_scelta
                  << " after " << eventi << " events";
    throw Bloccato{};
  }

  void clic(QWidget* w, QPointF p) {
    const Qt::MouseButton tasti[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::KeyboardModifier mod[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};
    const Qt::MouseButton b = tasti[tra(0, 2)];
    const Qt::KeyboardModifiers m = u() < 0.8 ? Qt::NoModifier : mod[tra(0, 2)];
    if (u() < 0.05)
      QTest::mouseDClick(w, b, m, p.toPoint());
    else
      QTest::mouseClick(w, b, m, p.toPoint());
  }

  QWidget* panno() { return p_->finestra.centralWidget(); }

  // What the game waits for: the panel's choice, the announcement, the deck,
  // a hand card, the marks of a legal capture, the score window's commands.
  void mossa_utile() {
    Programma& p = *p_;
    const Stato& s = p.ctx.s;
    auto* pannello = qobject_cast<PannelloPartner*>(p.finestra.controllo(Controllo::partner));
    QWidget* annuncio = p.finestra.controllo(Controllo::ok_continua);
    if (p.punteggio.isVisible()) {
      QAction* continua = p.punteggio.voce_continua();
      (continua->isEnabled() && u() < 0.9 ? continua : p.punteggio.voce_nuova_partita())->trigger();
    } else if (pannello->isVisible()) {
      pannello->opzione(tra(1, 4))->click();
      pannello->ok()->click();
    } else if (annuncio->isVisible()) {
      qobject_cast<QPushButton*>(annuncio)->click();
    } else if (s.fase == Fase::mazzo) {
      const Rettangolo r = layout::mazzo(s);
      clic(panno(), {r.left + (0.1 + 0.8 * u()) * r.width, r.top + (0.1 + 0.8 * u()) * r.height});
    } else if (s.fase == Fase::gioco1 && s.turno == 1 && !s.blocco_scelta) {
      std::vector<int> slot;
      for (int i = 1; i <= s.carte_in_mano; ++i)
        if (s.mani(i, 1) < GIOCATA) slot.push_back(i);
      if (slot.empty()) return;
      const Rettangolo r = layout::carta_mano(s, 1, a_caso(slot));
      clic(panno(), {r.left + (0.05 + 0.4 * u()) * r.width, r.top + (0.1 + 0.8 * u()) * r.height});
    } else if (s.fase == Fase::verifica && !s.blocco_scelta) {
      segna_verso_presa_legale();
    }
  }

  // Unmarks a card outside a legal capture, or marks the next card of it.
  void segna_verso_presa_legale() {
    const Stato& s = p_->ctx.s;
    const std::vector<int> presa = prova::presa_legale(s, s.carta_giocata);
    for (int r = 1; r <= s.tavolo.righe(); ++r)
      for (int c = 1; c <= COLONNE; ++c) {
        const int id = s.tavolo(c, r);
        if (id == 0) continue;
        const bool serve = std::find(presa.begin(), presa.end(), id) != presa.end();
        if (serve != selezionata(p_->ctx, id)) return premi_carta(id);
      }
  }

  void premi_carta(int id) {
    const Stato& s = p_->ctx.s;
    const Elemento& e = s.carta[id];
    clic(panno(), {e.left + (0.1 + 0.8 * u()) * s.larghezza_carta,
                   e.top + (0.1 + 0.8 * u()) * s.altezza_carta});
  }

  void premi_panno() {
    const QSize d = panno()->size();
    clic(panno(), {u() * d.width(), u() * d.height()});
  }

  // Any widget the user can see in either window, menus that a press opened included.
  std::vector<QWidget*> visibili() {
    std::vector<QWidget*> w;
    for (QWidget* f : {static_cast<QWidget*>(&p_->finestra), static_cast<QWidget*>(&p_->punteggio)})
      for (QWidget* c : f->findChildren<QWidget*>())
        if (c->isVisible() && c->isEnabled() && c->width() > 0 && c->height() > 0) w.push_back(c);
    return w;
  }

  void premi_widget() {
    const std::vector<QWidget*> w = visibili();
    if (w.empty()) return;
    QWidget* scelto = a_caso(w);
    clic(scelto, {u() * scelto->width(), u() * scelto->height()});
  }

  void passa_sopra() {
    const std::vector<QWidget*> w = visibili();
    if (w.empty()) return;
    QWidget* scelto = a_caso(w);
    const QPointF p(u() * scelto->width(), u() * scelto->height());
    QMouseEvent e(QEvent::MouseMove, p, scelto->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(scelto, &e);
  }

  static void azioni(QMenu* m, std::vector<QAction*>& v) {
    for (QAction* a : m->actions()) {
      if (a->isSeparator() || !a->isEnabled()) continue;
      if (a->menu())
        azioni(a->menu(), v);
      else
        v.push_back(a);
    }
  }

  void voce_di_menu() {
    std::vector<QAction*> v;
    for (QAction* a : p_->finestra.menuBar()->actions()) {
      if (!a->isEnabled()) continue;
      if (a->menu())
        azioni(a->menu(), v);
      else
        v.push_back(a);
    }
    if (!v.empty()) a_caso(v)->trigger();
  }

  // Keys into the name box while it shows: what a name may hold and what it
  // may not, editing keys, Enter, a paste.
  void tasti_nel_nome() {
    QWidget* nome = p_->finestra.controllo(Controllo::text5);
    if (!nome->isVisible()) return;
    static const char* const pezzi[] = {"a", "Z", "7",     " ",   ",", "\"",
                                        "-", "_", "Maria", "x£y", "é", "\t"};
    const int quanti = tra(1, 4);
    for (int i = 0; i < quanti; ++i) {
      const double x = u();
      if (x < 0.6) {
        digita(nome, QString::fromUtf8(pezzi[tra(0, 11)]));
      } else if (x < 0.75) {
        const Qt::Key k[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Home,
                             Qt::Key_End};
        QTest::keyClick(nome, k[tra(0, 4)]);
      } else if (x < 0.9) {
        QTest::keyClick(nome, u() < 0.5 ? Qt::Key_Return : Qt::Key_Enter);
      } else {
        QApplication::clipboard()->setText(QString::fromUtf8(pezzi[tra(0, 11)]));
        QTest::keyClick(nome, Qt::Key_V, Qt::ControlModifier);
      }
    }
  }

  // Text as the keyboard sends it, one key event per character (QTest's
  // own typing knows only the keys of an ASCII keyboard).
  static void digita(QWidget* w, const QString& testo) {
    for (QChar c : testo)
      for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(tipo, c.unicode(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &e);
      }
  }

  // The keys that play without a mouse, sent where the keyboard is.
  void tasti_sul_tavolo() {
    const Qt::Key tasti[] = {Qt::Key_Left,  Qt::Key_Right, Qt::Key_Enter,   Qt::Key_Return,
                             Qt::Key_Space, Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Escape,
                             Qt::Key_1,     Qt::Key_5,     Qt::Key_0,       Qt::Key_Up};
    QWidget* w = QApplication::focusWidget();
    if (w == nullptr || u() < 0.3) w = p_->tastiera().panno();
    QTest::keyClick(w, tasti[tra(0, 11)]);
  }

  void comando_punteggio() {
    FinestraPunteggio& f = p_->punteggio;
    if (!f.isVisible()) return;
    const double x = u();
    QAction* a = x < 0.45 ? f.voce_continua() : x < 0.9 ? f.voce_nuova_partita() : f.voce_esci();
    if (a->isEnabled() && (a != f.voce_esci() || u() < 0.1)) a->trigger();
  }

  // A new size for either window, served as the window system would.
  void ridimensiona() {
    QWidget* w = u() < 0.8 ? static_cast<QWidget*>(&p_->finestra) : &p_->punteggio;
    if (!w->isVisible()) return;
    w->resize(tra(200, 1800), tra(150, 1200));
    QCoreApplication::processEvents();
  }

  void fine_canzone() {
    if (p_->lettore.al_termine) p_->lettore.al_termine(u() < 0.8 ? FINE_NATURALE : FINE_FALLITA);
  }

  void chiudi_una_finestra() {
    if (u() < 0.5)
      p_->finestra.close();
    else if (p_->punteggio.isVisible())
      p_->punteggio.close();
  }

  std::mt19937_64 gen_;
  long budget_;
  std::unique_ptr<Programma> p_;
  QTimer risposte_;
  double tempo_base_ = 0;
  double ultimo_progresso_ = -1;
  const Programma* visto_ = nullptr;
  std::tuple<long, long, long, Fase, int, int, bool> firma_;
};

TEST(ScimmiaQt, RandomEventsAcrossWholeMatchesNeitherCrashNorHangNorBreakTheHand) {
  QTemporaryDir cartella;
  ASSERT_TRUE(cartella.isValid());
  ASSERT_TRUE(QDir(cartella.path()).mkdir("music"));
  for (const char* nome : {"aria.mid", "Barcarola.mid"}) {
    QFile f(cartella.path() + "/music/" + nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(100, 'M'));
  }
  ImmaginiSvg immagini;
  QString errore;
  ASSERT_TRUE(immagini.carica(QCoreApplication::applicationDirPath() + "/carte", errore))
      << errore.toStdString();

  const long richiesti = dall_ambiente("CARTAVOLO_SCIMMIA", EVENTI_PREDEFINITI);
  // CARTAVOLO_SCIMMIA_SEME tries other sequences of events.
  Scimmia scimmia(static_cast<std::uint64_t>(dall_ambiente("CARTAVOLO_SCIMMIA_SEME", 20261213)),
                  richiesti);
  gestore_qt = qInstallMessageHandler(filtra_note_offscreen);
  scimmia.corri(immagini, cartella.path().toStdString());
  qInstallMessageHandler(gestore_qt);
  std::printf(
      "[ scimmia ] %ld events, %ld plays, %ld hands, %ld matches decided, %ld matches "
      "recorded, %ld quits\n",
      scimmia.eventi, scimmia.giocate, scimmia.mani, scimmia.decise, scimmia.partite,
      scimmia.uscite);
  EXPECT_EQ(scimmia.eventi, richiesti);
  // What the runs left in their folder is what the program writes: settings
  // that read back to the same bytes, statistics lines that are whole records.
  const std::string dir = cartella.path().toStdString();
  std::string byte;
  if (leggi_file(dir + "/" + FILE_IMPOSTAZIONI, byte) == 0) {
    std::istringstream in(byte);
    EXPECT_EQ(scrivi_impostazioni(leggi_impostazioni(in)), byte);
  }
  if (leggi_file(dir + "/" + FILE_STATISTICHE, byte) == 0) {
    for (std::size_t da = 0; da < byte.size(); da += LUNGHEZZA_RECORD + 4) {
      const std::string riga = byte.substr(da, LUNGHEZZA_RECORD + 4);
      ASSERT_EQ(riga.size(), LUNGHEZZA_RECORD + 4);
      EXPECT_EQ(riga.front(), '"');
      EXPECT_EQ(riga.substr(LUNGHEZZA_RECORD + 1), "\"\r\n");
      EXPECT_TRUE(statistiche_separa_stringa(riga.substr(1, LUNGHEZZA_RECORD))) << riga;
    }
  }
  // The events reach whole matches: plays, hands scored, a match closed and another begun.
  EXPECT_GT(scimmia.giocate, 0);
  EXPECT_GT(scimmia.mani, 0);
  EXPECT_GT(scimmia.partite, 0);
}

}  // namespace
}  // namespace cartavolo
