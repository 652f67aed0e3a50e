// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/posta_qt.h"

#include <QCoreApplication>
#include <QTimer>

namespace cartavolo {

void posta_qt(std::function<void()> chiamata) {
  // Queued on the application object, the call runs later from that object's thread's event loop,
  // never inside the caller.
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(chiamata),
                            Qt::QueuedConnection);
}

void ritarda_qt(int ms, std::function<void()> chiamata) {
  // The application is the timer's context, so the call runs on its thread.
  QTimer::singleShot(ms, QCoreApplication::instance(), std::move(chiamata));
}

}  // namespace cartavolo
