// SPDX-License-Identifier: GPL-3.0-or-later
// Where a rectangle of a widget's own coordinates lies on the screen, rounded
// to pixels: where a screen reader finds what the widget paints there.
#pragma once

#include <QRect>
#include <QWidget>

#include "platform/superficie.h"

namespace cartavolo {

inline QRect sullo_schermo(const QWidget* w, const Rettangolo& r) {
  const QPoint o = w->mapToGlobal(QPoint(0, 0));
  return QRect(o.x() + qRound(r.left), o.y() + qRound(r.top), qRound(r.width), qRound(r.height));
}

}  // namespace cartavolo
