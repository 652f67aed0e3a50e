// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon, drawn from its SVG at the sizes a window manager asks for.
#pragma once

#include <QIcon>
#include <QString>

namespace cartavolo {

// The picture at `percorso` drawn square at 16 to 128 pixels; a null icon when
// it cannot be read.
QIcon icona_da_svg(const QString& percorso);

}  // namespace cartavolo
