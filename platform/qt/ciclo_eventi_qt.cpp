// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ciclo_eventi_qt.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace cartavolo {

CicloEventiQt::CicloEventiQt() {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (scaduto_) *scaduto_ = true;
  });
}

void CicloEventiQt::controlla() const {
  if (chiuso_) throw Uscita{};
}

void CicloEventiQt::attendi(const std::function<bool()>& fatto) {
  controlla();
  while (!fatto()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    controlla();
  }
}

void CicloEventiQt::pompa() {
  controlla();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  controlla();
}

void CicloEventiQt::pausa(int ms, bool& scaduto) {
  scaduto = false;
  scaduto_ = &scaduto;
  timer_.start(ms);
  // Whether the wait ends with the tick or with Uscita, the timer stops.
  struct Ferma {
    QTimer& timer;
    bool*& scaduto;
    ~Ferma() {
      timer.stop();
      scaduto = nullptr;
    }
  } ferma{timer_, scaduto_};
  attendi([&scaduto] { return scaduto; });
}

}  // namespace cartavolo
