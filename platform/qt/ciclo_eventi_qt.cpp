// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ciclo_eventi_qt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/qt/posta_qt.h"

namespace cartavolo {

CicloEventiQt::CicloEventiQt() {
  orologio_.start();
}

void CicloEventiQt::controlla() const {
  if (chiuso_) throw Uscita{};
}

void CicloEventiQt::attendi(const std::function<bool()>& fatto) {
  controlla();
  while (!fatto()) {
    if (prima_di_attendere) prima_di_attendere();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    controlla();
  }
}

void CicloEventiQt::pompa() {
  controlla();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  controlla();
}

// Each pause has its own timer and its own flag; the shared flag only mirrors
// it. A timer destroyed with the pause, whether it ends by its tick or by
// Uscita, can never tick into a pause that has returned.
void CicloEventiQt::pausa(int ms, bool& scaduto) {
  scaduto = false;
  bool fatto = false;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [&fatto, &scaduto] {
    fatto = true;
    scaduto = true;
  });
  timer.start(static_cast<int>(ms / ritmo_));
  attendi([&fatto] { return fatto; });
}

// An empty call posted to the game's thread: the event alone ends the
// WaitForMoreEvents of attendi.
std::function<void()> CicloEventiQt::sveglia() {
  return [] { posta_qt([] {}); };
}

}  // namespace cartavolo
