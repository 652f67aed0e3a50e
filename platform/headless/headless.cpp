// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/headless.h"

namespace cartavolo {

// Serves no queued event: only the count and the hook.
void CicloVirtuale::pompa() {
  ++pompe_;
  if (ad_ogni_pompa) ad_ogni_pompa();
}

CicloVirtuale::CicloVirtuale() : sveglie_(std::make_shared<Sveglie>()) {}

void CicloVirtuale::attendi(const std::function<bool()>& fatto) {
  // Counts one even when fatto() already holds. The flag is tested before each event, so events
  // beyond it stay queued for the next wait.
  ++pompe_;
  while (!fatto()) {
    if (eventi.empty()) {
      // An empty queue sleeps for an owed wake-up and then tests the flag again; with none owed,
      // or none in time, the wait can never end.
      if (!attendi_sveglia()) throw AttesaSenzaFine();
      continue;
    }
    // The event is moved out and popped before it runs, so it may queue further events or start a
    // nested wait on the same deque.
    const std::function<void()> evento = std::move(eventi.front());
    eventi.pop_front();
    evento();
  }
}

// dovute rises on the game thread when asked. The returned call shares Sveglie through the
// shared_ptr, so it stays valid even after the loop is gone.
std::function<void()> CicloVirtuale::sveglia() {
  {
    std::lock_guard<std::mutex> l(sveglie_->m);
    ++sveglie_->dovute;
  }
  return [s = sveglie_] {
    std::lock_guard<std::mutex> l(s->m);
    ++s->arrivate;
    s->arrivo.notify_all();
  };
}

bool CicloVirtuale::attendi_sveglia() {
  std::unique_lock<std::mutex> l(sveglie_->m);
  Sveglie& s = *sveglie_;
  if (s.dovute == 0) return false;
  // An arrival that came before this wait is already counted, so the predicate holds at once. Each
  // success uses up one arrival and one debt.
  if (!s.arrivo.wait_for(l, MAX_ATTESA_REALE, [&s] { return s.arrivate > 0; })) return false;
  --s.arrivate;
  --s.dovute;
  return true;
}

// Nothing happens in between but what ad_ogni_pompa does: the clock jumps to the tick.
void CicloVirtuale::pausa(int ms, bool& scaduto) {
  ++pompe_;
  // The hook runs while scaduto is false, so it sees the pause in course.
  scaduto = false;
  if (ad_ogni_pompa) ad_ogni_pompa();
  adesso_ms_ += ms;
  scaduto = true;
}

Rettangolo FinestraHeadless::geometria(Controllo c) const {
  return controllo(c).r;
}

void FinestraHeadless::sposta(Controllo c, double left, double top) {
  controllo(c).r.left = left;
  controllo(c).r.top = top;
}

void FinestraHeadless::dimensiona(Controllo c, double width, double height) {
  controllo(c).r.width = width;
  controllo(c).r.height = height;
}

bool FinestraHeadless::visibile(Controllo c) const {
  return controllo(c).visibile;
}
std::string FinestraHeadless::testo(Controllo c) const {
  return controllo(c).testo;
}
bool FinestraHeadless::spuntata(VoceMenu v) const {
  return menu_[static_cast<int>(v)].spuntata;
}
bool FinestraHeadless::abilitata(VoceMenu v) const {
  return menu_[static_cast<int>(v)].abilitata;
}

// Twips are pixels × 15, so 1024 × 768 gives 15360 × 11520. The deck's stream is seeded from seme
// xored with a constant, so it differs from the main stream for the same seed.
PiattaformaHeadless::PiattaformaHeadless(std::uint64_t seme, double w, double h)
    : superficie(w, h),
      finestra(w * 15, h * 15),
      casuale(std::make_unique<CasualeSeme>(seme)),
      casuale_mazzo(std::make_unique<CasualeSeme>(seme ^ 0x9E3779B97F4A7C15ull)) {}

Piattaforma PiattaformaHeadless::piattaforma() {
  return Piattaforma{superficie, ciclo, suoni, finestra, *casuale, *casuale_mazzo};
}

}  // namespace cartavolo
