// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/icona.h"

#include <QPixmap>
#include <QSvgRenderer>

#include "platform/qt/immagini_svg.h"

namespace cartavolo {

// Drawn here rather than looked up in the icon themes: with the game installed
// where the themes find its icon, the lookup loaded the image-format plugins
// and every size the theme has, up to 512 pixels, and the process held about
// 4 MB more from then on. The desktop entry still takes the icon from the theme.
QIcon icona_da_svg(const QString& percorso) {
  QSvgRenderer svg(percorso);
  if (!svg.isValid()) return {};
  QIcon icona;
  for (int lato : {16, 24, 32, 48, 64, 128})
    icona.addPixmap(QPixmap::fromImage(rendi_svg(svg, QSize(lato, lato))));
  return icona;
}

}  // namespace cartavolo
