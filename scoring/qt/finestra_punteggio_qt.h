// SPDX-License-Identifier: GPL-3.0-or-later
// The score window: a maximised green window with the title band and each
// team's primiera cards at the top, the team headers and column headings,
// the rows of the match in a scrolling area with the totals below the newest
// row, and the hand's captured cards on a dark band at the bottom. The keys
// reach the cells and totals (tastiera_punteggio_qt.h); screen readers read
// them and what is painted (punteggio_accessibile_qt.h).
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <vector>

#include "platform/qt/immagini_svg.h"
#include "platform/qt/pittore_qt.h"
#include "scoring/foglio_punteggio.h"
#include "scoring/layout_punteggio.h"

class QAction;
class QLabel;
class QScrollArea;
class QScrollBar;

namespace cartavolo {

struct Stato;
class CasellaFoglio;

// A card the window paints, and where, in the painted area.
struct CartaDipinta {
  int id = 0;
  Rettangolo dove;
};

class FinestraPunteggio : public QMainWindow, public FoglioPunteggio {
  Q_OBJECT

 public:
  // The commands write scelta_score and fine_partita in `stato`.
  FinestraPunteggio(ImmaginiSvg& immagini, Stato& stato);
  ~FinestraPunteggio() override;

  // Called when the program is to end: "ESCI" or the close box.
  std::function<void()> alla_chiusura;

  void mostra() override;
  void intestazioni(const std::string& coppia1, const std::string& coppia2) override;
  void aggiungi_riga(const RigaPunteggio& riga) override;
  void totali(const Totale& coppia1, const Totale& coppia2) override;
  void settanta(int immagine, int carta) override;
  void carte_prese(const std::vector<int>& coppia1, const std::vector<int>& coppia2,
                   double larghezza_carta, double altezza_carta) override;
  void abilita_continua(bool si) override;
  void nascondi() override;
  void scarica() override;

  // What the window holds, for whoever looks at it.
  bool caricata() const { return caricata_; }
  int righe() const { return static_cast<int>(celle_.size()); }
  QLabel* cella(int riga, int coppia, int k) const;
  QLabel* totale(int coppia) const { return totali_[coppia - 1]; }
  QLabel* intestazione(int coppia) const { return intestazioni_[coppia - 1]; }
  QLabel* colonna(int coppia, int k) const { return colonne_[coppia - 1][k]; }
  QLabel* immagine_settanta(int immagine) const { return settanta_[immagine - 1]; }
  QScrollArea* area_righe() const { return area_; }
  QWidget* tela() const { return tela_; }
  // The client area as it paints, without the widgets over it.
  QImage immagine();
  QAction* voce_continua() const { return continua_; }
  QAction* voce_nuova_partita() const { return nuova_; }
  QAction* voce_esci() const { return esci_; }
  // What the painted area shows, for a screen reader: where the title lies,
  // and a team's primiera cards in suit order and its captured cards in the
  // order they are painted.
  Rettangolo riquadro_titolo() const;
  std::vector<CartaDipinta> primiera(int coppia) const;
  std::vector<CartaDipinta> prese(int coppia) const;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void crea_menu();
  void crea_controlli();
  void disponi();
  void dipingi(QPainter& p);
  void dipingi_carte(PittoreQt& pittore);
  void scorri_in_fondo();
  CasellaFoglio* sul_foglio(CasellaFoglio* casella);
  double larghezza_client() const;
  double altezza_client() const;

  ImmaginiSvg& immagini_;
  Stato& stato_;
  QWidget* tela_ = nullptr;
  QLabel* intestazioni_[2] = {};
  QLabel* colonne_[2][5] = {};
  QLabel* settanta_[8] = {};
  int carte_settanta_[8] = {};
  QScrollArea* area_ = nullptr;
  QWidget* foglio_ = nullptr;
  QScrollBar* barra_ = nullptr;
  std::vector<std::array<QLabel*, 10>> celle_;
  QLabel* totali_[2] = {};
  QAction* continua_ = nullptr;
  QAction* nuova_ = nullptr;
  QAction* esci_ = nullptr;
  std::vector<int> prese1_, prese2_;
  double larghezza_carta_ = 0, altezza_carta_ = 0;
  bool caricata_ = false;
};

}  // namespace cartavolo
