// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own style, with one icon read late. A menu bar makes, hidden,
// the button it shows when its menus do not fit, and asks the style for that
// button's icon at once: the style reads it from image files, and reading any
// image loads every image-format plugin of the system (a quarter of a
// megabyte, and a millisecond of every start). The table's menus always fit;
// the icon is read when something first draws or measures it.
#pragma once

#include <QProxyStyle>

namespace cartavolo {

class StileTavolo : public QProxyStyle {
 public:
  // On `base`, or on the toolkit's default style.
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap icona, const QStyleOption* opzione,
                     const QWidget* widget) const override;
};

}  // namespace cartavolo
