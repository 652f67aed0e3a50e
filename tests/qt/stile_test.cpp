// SPDX-License-Identifier: GPL-3.0-or-later
// The table's style: the menu bar's overflow icon is the toolkit's own, read
// only when it is first drawn.
#include <gtest/gtest.h>

#include <QCommonStyle>
#include <QImage>

#include "platform/qt/stile_qt.h"

namespace cartavolo {
namespace {

// The toolkit's common style, counting the icons asked of it.
class StileContato : public QCommonStyle {
 public:
  QIcon standardIcon(StandardPixmap icona, const QStyleOption* opzione,
                     const QWidget* widget) const override {
    ++richieste;
    return QCommonStyle::standardIcon(icona, opzione, widget);
  }
  mutable int richieste = 0;
};

TEST(StileTavolo, TheOverflowIconIsReadWhenFirstDrawnAndIsTheStylesOwn) {
  auto* base = new StileContato;
  StileTavolo stile(base);
  for (auto icona : {QStyle::SP_ToolBarHorizontalExtensionButton,
                     QStyle::SP_ToolBarVerticalExtensionButton}) {
    base->richieste = 0;
    const QIcon differita = stile.standardIcon(icona, nullptr, nullptr);
    EXPECT_EQ(base->richieste, 0) << icona;
    const QImage vista = differita.pixmap(16, 16).toImage();
    EXPECT_EQ(base->richieste, 1) << icona;
    EXPECT_EQ(vista, QCommonStyle().standardIcon(icona).pixmap(16, 16).toImage()) << icona;
    EXPECT_FALSE(vista.isNull()) << icona;
    // Once read, it is not read again.
    differita.pixmap(32, 32);
    EXPECT_EQ(base->richieste, 1) << icona;
  }
  // Any other icon is asked for at once.
  base->richieste = 0;
  stile.standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, nullptr);
  EXPECT_EQ(base->richieste, 1);
}

}  // namespace
}  // namespace cartavolo
