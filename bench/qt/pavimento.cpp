// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the game's start-up and memory are measured against: the least a
// Qt Widgets program can do to show a table. One maximised window paints the
// cloth, ten white card rectangles and one line of text, and waits.
// tools/misura.sh starts it beside the game at each screen size.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "model/colori.h"

namespace {

QColor colore(cartavolo::Colore c) { return QColor::fromRgb(c); }

class Pavimento : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), colore(cartavolo::colori::panno));
    // A hand of ten cards along the bottom, at about the game's card size.
    const int alta = height() / 6;
    const int larga = alta * 5 / 9;
    const int passo = larga + larga / 8;
    const int x0 = (width() - 10 * passo) / 2;
    for (int i = 0; i < 10; ++i)
      p.fillRect(x0 + i * passo, height() - alta - 20, larga, alta,
                 colore(cartavolo::colori::bianco));
    p.setPen(colore(cartavolo::colori::nome));
    p.drawText(x0, height() - alta - 40, "Tocca a te");
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Pavimento finestra;
  finestra.setWindowTitle("Cartavolo - pavimento");
  finestra.showMaximized();
  return app.exec();
}
