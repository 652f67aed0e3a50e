// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/qt/tastiera_punteggio_qt.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <algorithm>
#include <optional>

#include "model/colori.h"

namespace cartavolo {

namespace {

// The focus frame's width in pixels, inside the box's edge.
constexpr int SPESSORE_CORNICE = 2;

// A box by its row and column; the totals make the row after the last, one
// box per team.
struct Posto {
  int riga = 0;
  int colonna = 0;
};

int righe(const GrigliaFoglio& g) {
  return static_cast<int>(g.righe.size());
}

std::optional<Posto> posto_di(const GrigliaFoglio& g, const QWidget* w) {
  for (int r = 0; r < righe(g); ++r)
    for (int k = 0; k < 10; ++k)
      if (g.righe[r][k] == w) return Posto{r, k};
  for (int c = 0; c < 2; ++c)
    if (g.totali[c] == w) return Posto{righe(g), c};
  return std::nullopt;
}

QWidget* casella(const GrigliaFoglio& g, Posto p) {
  return p.riga < righe(g) ? g.righe[p.riga][p.colonna] : g.totali[p.colonna];
}

// Where a key leads on a sheet of n rows: the same place at an edge, nothing
// for a key that is not the sheet's. Down from a row's cell reaches its
// team's total, Up from a total its team's first cell.
std::optional<Posto> passo(Posto p, int n, int tasto, bool ctrl) {
  const bool totali = p.riga == n;
  const int ultima = totali ? 1 : 9;
  switch (tasto) {
    case Qt::Key_Left:
      return Posto{p.riga, std::max(p.colonna - 1, 0)};
    case Qt::Key_Right:
      return Posto{p.riga, std::min(p.colonna + 1, ultima)};
    case Qt::Key_Home:
      return ctrl ? Posto{0, 0} : Posto{p.riga, 0};
    case Qt::Key_End:
      return ctrl ? Posto{n, 1} : Posto{p.riga, ultima};
    case Qt::Key_Up:
      if (totali) return n > 0 ? Posto{n - 1, 5 * p.colonna} : p;
      return Posto{std::max(p.riga - 1, 0), p.colonna};
    case Qt::Key_Down:
      if (totali) return p;
      return p.riga + 1 < n ? Posto{p.riga + 1, p.colonna} : Posto{n, p.colonna / 5};
    default:
      return std::nullopt;
  }
}

}  // namespace

CasellaFoglio::CasellaFoglio(QWidget* genitore) : QLabel(genitore) {
  // The mouse leaves the focus where it is, as before the keys reached the sheet.
  setFocusPolicy(Qt::TabFocus);
}

void CasellaFoglio::keyPressEvent(QKeyEvent* e) {
  QWidget* meta = vicina ? vicina(this, *e) : nullptr;
  if (!meta) {
    QLabel::keyPressEvent(e);
    return;
  }
  e->accept();
  // From the first key on, the focus shows.
  window()->setAttribute(Qt::WA_KeyboardFocusChange);
  update();
  meta->setFocus(Qt::OtherFocusReason);
}

void CasellaFoglio::focusInEvent(QFocusEvent* e) {
  QLabel::focusInEvent(e);
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(w)) {
      area->ensureWidgetVisible(this, 0, 0);
      return;
    }
}

void CasellaFoglio::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  QPainterPath cornice;
  cornice.addRect(rect());
  const int s = SPESSORE_CORNICE;
  cornice.addRect(rect().adjusted(s, s, -s, -s));
  QPainter(this).fillPath(cornice, QColor::fromRgb(colori::fuoco_tastiera));
}

QWidget* casella_vicina(const GrigliaFoglio& g, const QWidget* da, const QKeyEvent& e) {
  const std::optional<Posto> p = posto_di(g, da);
  if (!p) return nullptr;
  const std::optional<Posto> q =
      passo(*p, righe(g), e.key(), e.modifiers().testFlag(Qt::ControlModifier));
  if (!q) return nullptr;
  QWidget* meta = casella(g, *q);
  return meta->isHidden() ? casella(g, *p) : meta;
}

}  // namespace cartavolo
