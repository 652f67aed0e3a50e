// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting on Qt's event loop: a wait sleeps until the next event arrives,
// serves it and looks at its flag again, so an idle game costs no CPU.
#pragma once

#include <QElapsedTimer>
#include <functional>

#include "platform/ciclo_eventi.h"

namespace cartavolo {

class CicloEventiQt : public CicloEventi {
 public:
  CicloEventiQt();
  void attendi(const std::function<bool()>& fatto) override;
  void pompa() override;
  void pausa(int ms, bool& scaduto) override;
  std::function<void()> sveglia() override;
  double adesso_ms() const override { return orologio_.nsecsElapsed() / 1e6; }
  // Called before every wait blocks: the window shows what has been painted.
  std::function<void()> prima_di_attendere;
  // The program is to end: the current wait, or the next, throws Uscita.
  void chiudi() { chiuso_ = true; }
  bool chiuso() const { return chiuso_; }
  // Pauses `volte` times shorter. Only the screenshot script asks for it, to
  // reach the score window in seconds rather than minutes.
  void ritmo(double volte) { ritmo_ = volte > 0 ? volte : 1; }

 private:
  void controlla() const;

  QElapsedTimer orologio_;
  bool chiuso_ = false;
  double ritmo_ = 1;
};

}  // namespace cartavolo
