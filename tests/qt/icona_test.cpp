// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon drawn from its SVG: every size a window manager asks for,
// and nothing from a file that is not a picture.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryFile>

#include "platform/qt/icona.h"

namespace cartavolo {
namespace {

TEST(Icona, DrawnAtEachSizeFromItsSvgAndNullFromAnythingElse) {
  const QIcon icona = icona_da_svg(CARTAVOLO_ICONA);
  ASSERT_FALSE(icona.isNull());
  for (int lato : {16, 24, 32, 48, 64, 128}) {
    const QImage img = icona.pixmap(lato, lato).toImage();
    ASSERT_EQ(img.size(), QSize(lato, lato)) << lato;
    // The corner is outside the rounded cloth; a card's red back lies left of
    // the centre.
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << lato;
    const QColor centro = img.pixelColor(lato * 7 / 16, lato / 2);
    EXPECT_GT(centro.alpha(), 200) << lato;
  }
  QTemporaryFile rotto;
  ASSERT_TRUE(rotto.open());
  rotto.write("not a picture");
  rotto.close();
  EXPECT_TRUE(icona_da_svg(rotto.fileName()).isNull());
}

}  // namespace
}  // namespace cartavolo
