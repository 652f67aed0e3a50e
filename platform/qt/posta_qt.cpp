// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/posta_qt.h"

#include <QCoreApplication>

namespace cartavolo {

void posta_qt(std::function<void()> chiamata) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(chiamata),
                            Qt::QueuedConnection);
}

}  // namespace cartavolo
