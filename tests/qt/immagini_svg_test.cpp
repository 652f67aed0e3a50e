// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures' renderings: kept within their budget, the least recently used
// dropped first, and the same pixels when a dropped one is rendered again. A
// damaged picture, or one whose file has gone since the start, is reported
// when it is needed and painted as nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "model/avvisi.h"
#include "platform/qt/immagini_svg.h"

namespace cartavolo {
namespace {

QString cartella_carte() {
  return QCoreApplication::applicationDirPath() + "/carte";
}

bool vuota(const QImage& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) != 0) return false;
  return true;
}

TEST(ImmaginiSvg, RenderingsStayWithinTheirBudgetDroppingTheLeastRecentlyUsed) {
  ImmaginiSvg svg;
  QString errore;
  ASSERT_TRUE(svg.carica(cartella_carte(), errore)) << errore.toStdString();
  // About 300 KB each: the budget holds a few of these.
  const QSize grande(200, 372);
  ASSERT_LT(svg.byte_massimi(), 31 * 300 * 1024);
  const QImage prima = svg.immagine(5, grande).copy();
  const qint64 chiave_usata = svg.immagine(9, grande).cacheKey();
  for (int carta = 10; carta <= 40; ++carta) {
    svg.immagine(carta, grande);
    // Card 9 is used all along: it is never the one dropped.
    EXPECT_EQ(svg.immagine(9, grande).cacheKey(), chiave_usata) << carta;
    EXPECT_LE(svg.byte_rese(), svg.byte_massimi()) << carta;
  }
  EXPECT_LT(svg.rese(), 31u);
  // Card 5 was dropped long ago, and comes back pixel for pixel.
  const std::size_t rese = svg.rese();
  EXPECT_EQ(svg.immagine(5, grande), prima);
  EXPECT_EQ(svg.rese(), rese);
}

TEST(ImmaginiSvg, ADamagedOrVanishedPictureIsReportedWhenNeededAndPaintedAsNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("carte"));
  for (int i = 1; i <= NUM_IMMAGINI; ++i) {
    const QString nome = QString::fromStdString(file_immagine(i));
    const QString copia = dir.path() + "/carte/" + nome;
    if (i != 17) {
      ASSERT_TRUE(QFile::copy(cartella_carte() + "/" + nome, copia));
      continue;
    }
    QFile rotta(copia);
    ASSERT_TRUE(rotta.open(QIODevice::WriteOnly));
    rotta.write("<svg xmlns='http://www.w3.org/2000/svg'><rect");
  }
  std::vector<std::string> avvisi;
  dirigi_avvisi([&avvisi](Argomento, std::string_view t) { avvisi.emplace_back(t); });
  ImmaginiSvg svg;
  QString errore;
  EXPECT_TRUE(svg.carica(dir.path() + "/carte", errore)) << errore.toStdString();
  EXPECT_TRUE(avvisi.empty());
  ASSERT_TRUE(QFile::remove(dir.path() + "/carte/" + QString::fromStdString(file_immagine(18))));
  EXPECT_TRUE(vuota(svg.immagine(17, QSize(60, 110))));
  EXPECT_TRUE(vuota(svg.immagine(18, QSize(60, 110))));
  EXPECT_FALSE(vuota(svg.immagine(16, QSize(60, 110))));
  dirigi_avvisi({});
  ASSERT_EQ(avvisi.size(), 2u);
  EXPECT_NE(avvisi[0].find("carte/17.svg"), std::string::npos) << avvisi[0];
  EXPECT_NE(avvisi[1].find("carte/18.svg"), std::string::npos) << avvisi[1];
}

}  // namespace
}  // namespace cartavolo
