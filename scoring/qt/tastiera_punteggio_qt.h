// SPDX-License-Identifier: GPL-3.0-or-later
// The score sheet from the keyboard. Its cells and totals are boxes that Tab
// reaches row by row, the totals last; Up and Down go to the same column of
// the row above or below, Left and Right along the row, Home and End to its
// ends, and with Ctrl to the first cell and the last total. The box in focus
// wears the keyboard's blue frame once keys have been used in the window, and
// the rows scroll to keep it in sight.
#pragma once

#include <QLabel>
#include <array>
#include <functional>
#include <span>
#include <vector>

namespace cartavolo {

class CasellaFoglio : public QLabel {
 public:
  explicit CasellaFoglio(QWidget* genitore);
  // The box a key leads to from `da`, as casella_vicina says.
  std::function<QWidget*(const CasellaFoglio* da, const QKeyEvent& e)> vicina;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
};

// The rows of ten cells, team 1's five then team 2's, and the two totals below.
struct GrigliaFoglio {
  const std::vector<std::array<QLabel*, 10>>& righe;
  std::span<QLabel* const, 2> totali;
};

// Where a key of the sheet's moves the focus from `da`: `da` itself at the
// sheet's edge, null for any other key.
QWidget* casella_vicina(const GrigliaFoglio& g, const QWidget* da, const QKeyEvent& e);

}  // namespace cartavolo
