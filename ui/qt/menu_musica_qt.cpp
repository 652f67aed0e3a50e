// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/menu_musica_qt.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <functional>
#include <map>

#include "platform/contesto.h"
#include "table/qt/finestra_tavolo_qt.h"
#include "ui/pannelli.h"

namespace cartavolo {

namespace {

// A press on a panel's text area; its scroll bar keeps working.
class ClicPannelli : public QObject {
 public:
  // When the panel is a scroll area, the filter goes on its viewport, so presses on the text are
  // caught while the scroll bar, a separate child, still gets its own. A second call for the same
  // area replaces the stored action.
  void aggiungi(QWidget* pannello, std::function<void()> clic) {
    QWidget* area = pannello;
    if (auto* s = qobject_cast<QAbstractScrollArea*>(pannello)) area = s->viewport();
    area->installEventFilter(this);
    clic_[area] = std::move(clic);
  }

 protected:
  // Only a mouse press on a registered area is consumed by returning true, so that widget never
  // sees it; every other event and object passes through unchanged.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress) return false;
    const auto it = clic_.find(o);
    if (it == clic_.end()) return false;
    it->second();
    return true;
  }

 private:
  // Keyed by the filtered area, which is the viewport rather than the panel for a scroll area.
  std::map<QObject*, std::function<void()>> clic_;
};

}  // namespace

// Only the two fixed items are taken here; the song items come later through canzoni.
MenuMusicaQt::MenuMusicaQt(FinestraTavolo& finestra)
    : menu_(finestra.menu_musica()),
      nessuna_(finestra.voce(VoceMenu::nomusic)),
      sequenziale_(finestra.voce(VoceMenu::all)) {}

// The items of an earlier call are deleted first, and Qt drops a deleted action from its menu, so
// refilling does not duplicate songs. The separator is added only when at least one caption
// follows.
void MenuMusicaQt::canzoni(const std::vector<std::string>& didascalie) {
  for (QAction* a : canzoni_) delete a;
  canzoni_.clear();
  if (!didascalie.empty()) menu_->addSeparator();
  for (const std::string& d : didascalie) {
    // A name is shown as it is: "&" is no shortcut mark here.
    QString testo = QFile::decodeName(QByteArray::fromStdString(d));
    // A doubled "&" shows one literal ampersand, so "Rock & Roll" appears as written instead of
    // underlining a letter.
    testo.replace('&', "&&");
    QAction* a = menu_->addAction(testo);
    a->setCheckable(true);
    canzoni_.push_back(a);
  }
}

// Index 1 is canzoni_[0]; indices outside 1..N are ignored.
void MenuMusicaQt::spunta_canzone(int indice, bool si) {
  if (indice >= 1 && indice <= static_cast<int>(canzoni_.size()))
    canzoni_[indice - 1]->setChecked(si);
}
void MenuMusicaQt::spunta_nessuna(bool si) {
  nessuna_->setChecked(si);
}
void MenuMusicaQt::spunta_sequenziale(bool si) {
  sequenziale_->setChecked(si);
}
bool MenuMusicaQt::sequenziale_spuntata() const {
  return sequenziale_->isChecked();
}
void MenuMusicaQt::abilita_sequenziale(bool si) {
  sequenziale_->setEnabled(si);
}

// menu_ is declared before musica_ and so is built first, which means musica_ receives a
// constructed menu.
ComandiMusicaPannelli::ComandiMusicaPannelli(FinestraTavolo& f, Contesto& ctx,
                                             LettoreMusica& lettore)
    : menu_(f), musica_(ctx, lettore, menu_) {
  // This one object is both the panels' event filter and the context of every connection below.
  // Its destruction disconnects the lambdas that capture this, so none of them can run afterwards.
  auto clic = std::make_unique<ClicPannelli>();
  // Connections end with this object.
  QObject* qui = clic.get();
  // The song items must exist before the loop below connects them.
  musica_.riempi_menu(ctx.p.cartella + "/music");
  for (std::size_t i = 0; i < menu_.azioni_canzoni().size(); ++i)
    QObject::connect(menu_.azioni_canzoni()[i], &QAction::triggered, qui,
                     [this, i] { musica_.canzoni_Click(static_cast<int>(i) + 1); });
  QObject::connect(f.voce(VoceMenu::nomusic), &QAction::triggered, qui,
                   [this] { musica_.nomusic_Click(); });
  QObject::connect(f.voce(VoceMenu::all), &QAction::triggered, qui,
                   [this] { musica_.all_Click(); });
  // Only sets the hook; whoever calls it runs avvia later, once the settings are read.
  ctx.avvia_musica = [this] { musica_.avvia(); };

  // Places, fills and hides the panels before their menu commands are connected.
  prepara_pannelli(ctx);
  Contesto* c = &ctx;
  QObject::connect(f.voce(VoceMenu::istruzioni), &QAction::triggered, qui,
                   [c] { istruzioni_Click(*c); });
  QObject::connect(f.voce(VoceMenu::help), &QAction::triggered, qui, [c] { help_Click(*c); });
  QObject::connect(f.voce(VoceMenu::menu_about), &QAction::triggered, qui,
                   [c] { menu_about_Click(*c); });
  // The raw pointer stays valid because moving the unique_ptr into clic_pannelli_ keeps the same
  // object.
  f.con_i_controlli(qui, [&f, c, clic = clic.get()] {
    clic->aggiungi(f.controllo(Controllo::txt_help), [c] { TxtHelp_Click(*c); });
    clic->aggiungi(f.controllo(Controllo::txt_english), [c] { TxtEnglish_Click(*c); });
    clic->aggiungi(f.controllo(Controllo::text4), [c] { Text4_Click(*c); });
  });
  clic_pannelli_ = std::move(clic);
}

// Members go in reverse order, so clic_pannelli_ and its connections end before musica_ and menu_.
ComandiMusicaPannelli::~ComandiMusicaPannelli() = default;

}  // namespace cartavolo
