// SPDX-License-Identifier: GPL-3.0-or-later
// High-density screens: the surface keeps every device pixel and renders the
// card faces at them, and the cloth shows the backing image 1:1. The window
// test runs twice under ctest: as it comes, and at QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>

#include "platform/qt/immagini_svg.h"
#include "platform/qt/superficie_qt.h"
#include "model/colori.h"
#include "table/qt/finestra_tavolo_qt.h"

namespace cartavolo {
namespace {

class AltaRisoluzione : public ::testing::Test {
 protected:
  void SetUp() override {
    QString errore;
    ASSERT_TRUE(immagini.carica(QCoreApplication::applicationDirPath() + "/carte", errore))
        << errore.toStdString();
  }
  ImmaginiSvg immagini;
};

// At ratio 2 the card covers 2 x 2 device pixels for each unit, and those are
// the SVG's own pixels at that size, not a card drawn at 100 x 186 and blown
// up: its edge stays one device pixel sharp.
TEST_F(AltaRisoluzione, CardsArePaintedAtDevicePixels) {
  SuperficieQt s(immagini);
  s.ridimensiona(QSize(300, 240), 2);
  ASSERT_EQ(s.immagine().size(), QSize(600, 480));
  EXPECT_EQ(s.immagine().devicePixelRatio(), 2);
  EXPECT_EQ(s.larghezza(), 300);

  s.dipingi(17, 51, 21, 100, 186);
  QImage attesa(QSize(200, 372), QImage::Format_RGB32);
  attesa.fill(QColor::fromRgb(colori::panno));
  QPainter(&attesa).drawImage(0, 0, immagini.immagine(17, QSize(200, 372)));
  EXPECT_EQ(s.immagine().copy(102, 42, 200, 372).convertToFormat(QImage::Format_RGB32), attesa);
  // The device pixels just outside the card are bare cloth.
  EXPECT_EQ(s.immagine().pixel(101, 200) & 0xFFFFFF, colori::panno);
  EXPECT_EQ(s.immagine().pixel(302, 200) & 0xFFFFFF, colori::panno);
  EXPECT_NE(s.immagine().pixel(102, 200) & 0xFFFFFF, colori::panno);
}

// A card of the same size is one rendering wherever it lands: rounding its
// corners would make it a pixel wider at some places, and each such size a
// rendering of its own. It is painted from its rounded corner, 1:1.
TEST_F(AltaRisoluzione, ACardKeepsOneSizeWhereverItLands) {
  for (qreal rapporto : {1.0, 2.0}) {
    SCOPED_TRACE(rapporto);
    ImmaginiSvg svg;
    QString errore;
    ASSERT_TRUE(svg.carica(QCoreApplication::applicationDirPath() + "/carte", errore));
    SuperficieQt s(svg);
    s.ridimensiona(QSize(400, 240), rapporto);
    const QSize d(qRound(60.5 * rapporto), qRound(111.5 * rapporto));
    QImage attesa(d, QImage::Format_RGB32);
    attesa.fill(QColor::fromRgb(colori::panno));
    QPainter(&attesa).drawImage(0, 0, svg.immagine(9, d));
    for (double x : {10.4, 90.5, 170.6, 250.49}) {
      s.dipingi(9, x, 20.6, 60.5, 111.5);
      const QPoint angolo(qRound(qRound(x) * rapporto), qRound(21 * rapporto));
      EXPECT_EQ(s.immagine().copy(QRect(angolo, d)).convertToFormat(QImage::Format_RGB32), attesa)
          << x;
      EXPECT_EQ(s.immagine().pixel(angolo + QPoint(d.width(), 0)) & 0xFFFFFF, colori::panno);
    }
    EXPECT_EQ(svg.rese(), 1u);
  }
}

// Fills and outlines cover whole units, and a pixel read is the unit's own.
TEST_F(AltaRisoluzione, FillsOutlinesAndReadsInUnits) {
  SuperficieQt s(immagini);
  s.ridimensiona(QSize(100, 100), 2);
  s.contorno(10, 10, 19, 19, 0xFF0000);
  const QImage& img = s.immagine();
  for (int d : {20, 21, 38, 39}) EXPECT_EQ(img.pixel(d, 30) & 0xFFFFFF, 0xFF0000u) << d;
  for (int d : {19, 22, 37, 40}) EXPECT_EQ(img.pixel(d, 30) & 0xFFFFFF, colori::panno) << d;
  s.riempi(30, 30, 31, 31, 0x123456);
  EXPECT_EQ(s.pixel(31.5, 30), 0x123456);
  EXPECT_EQ(s.pixel(32, 30), colori::panno);
  EXPECT_EQ(img.pixel(63, 63) & 0xFFFFFF, 0x123456u);
  EXPECT_EQ(img.pixel(64, 63) & 0xFFFFFF, colori::panno);
}

// A new ratio keeps what was painted, and the image never shrinks.
TEST_F(AltaRisoluzione, ANewRatioKeepsThePainting) {
  SuperficieQt s(immagini);
  s.ridimensiona(QSize(100, 80), 1);
  s.riempi(10, 10, 19, 19, 0x123456);
  s.ridimensiona(QSize(60, 40), 2);
  EXPECT_EQ(s.immagine().size(), QSize(200, 160));
  EXPECT_EQ(s.pixel(15, 15), 0x123456);
  EXPECT_EQ(s.pixel(25, 15), colori::panno);
}

// A surface nothing is drawn on is its colour: the one it was filled with,
// shown and read as if it were painted, until a drawing starts from it.
TEST_F(AltaRisoluzione, ASurfaceWithNothingDrawnIsTheColourItWasFilledWith) {
  SuperficieQt s(immagini);
  auto mostrata = [&s](QRect r) {
    QImage img(r.size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.translate(-r.topLeft());
    s.mostra(p, r);
    return img;
  };
  auto tutta_di = [](QSize d, Colore c) {
    QImage img(d, QImage::Format_RGB32);
    img.fill(QColor::fromRgb(c));
    return img;
  };
  s.ridimensiona(QSize(100, 80), 2);
  EXPECT_EQ(mostrata(QRect(0, 0, 100, 80)), tutta_di(QSize(100, 80), colori::panno));
  // A new background shows only once the surface is cleared with it.
  s.sfondo(0x123456);
  EXPECT_EQ(s.pixel(50, 40), colori::panno);
  s.pulisci();
  EXPECT_EQ(s.pixel(50, 40), 0x123456);
  EXPECT_EQ(mostrata(QRect(10, 10, 30, 20)), tutta_di(QSize(30, 20), 0x123456));
  // Grown with yet another background, the old part keeps its colour.
  s.sfondo(0xABCDEF);
  s.ridimensiona(QSize(120, 80), 2);
  EXPECT_EQ(s.pixel(99, 40), 0x123456);
  EXPECT_EQ(s.pixel(100, 40), 0xABCDEF);
  EXPECT_EQ(s.immagine().size(), QSize(240, 160));
  EXPECT_EQ(s.immagine().pixel(199, 0) & 0xFFFFFF, 0x123456u);
  EXPECT_EQ(s.immagine().pixel(200, 0) & 0xFFFFFF, 0xABCDEFu);
  // A drawing is gone once the surface is cleared, and the next one starts
  // from the background alone.
  s.riempi(10, 10, 19, 19, 0xFF0000);
  s.pulisci();
  EXPECT_EQ(mostrata(QRect(0, 0, 120, 80)), tutta_di(QSize(120, 80), 0xABCDEF));
  s.riempi(30, 30, 31, 31, 0x00FF00);
  EXPECT_EQ(s.pixel(15, 15), 0xABCDEF);
  EXPECT_EQ(s.pixel(30, 30), 0x00FF00);
  EXPECT_EQ(s.immagine().pixel(240 - 1, 160 - 1) & 0xFFFFFF, 0xABCDEFu);
}

// The real window at the screen's own ratio: the cloth's backing image is at
// device resolution and what the cloth shows is that image, pixel for pixel.
TEST_F(AltaRisoluzione, TheClothShowsTheBackingImageOneToOne) {
  FinestraTavolo finestra(immagini);
  finestra.resize(400, 300);
  finestra.show();
  QWidget* panno = finestra.centralWidget();
  QCoreApplication::processEvents();
  const qreal rapporto = panno->devicePixelRatioF();
  SuperficieQt& s = finestra.superficie();
  EXPECT_EQ(s.immagine().devicePixelRatio(), rapporto);
  EXPECT_EQ(s.immagine().width(), qRound(s.larghezza() * rapporto));
  EXPECT_EQ(s.larghezza(), panno->width());

  s.dipingi(3, 21, 13, 50, 93);
  s.contorno(20, 12, 71, 106, 0xFF0000);
  const QImage visto = panno->grab(QRect(0, 0, 120, 120)).toImage();
  ASSERT_EQ(visto.size(), QSize(qRound(120 * rapporto), qRound(120 * rapporto)));
  for (int y = 0; y < visto.height(); y += 3)
    for (int x = 0; x < visto.width(); ++x)
      ASSERT_EQ(visto.pixel(x, y) & 0xFFFFFF, s.immagine().pixel(x, y) & 0xFFFFFF)
          << x << "," << y << " at ratio " << rapporto;
}

}  // namespace
}  // namespace cartavolo
