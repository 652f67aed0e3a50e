// SPDX-License-Identifier: GPL-3.0-or-later
// A seat played by the search. The search runs on a thread of its own,
// started when the hand loop announces the seat's play (prepara), so that it
// thinks during the pause the table makes before every computer play; the
// play then waits in the event loop only for what is left of it. The game's
// thread never searches, and the window goes on serving events meanwhile.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "model/seggio.h"
#include "players/campione.h"

namespace cartavolo {

struct Contesto;

class SeggioCampione : public Giocatore {
 public:
  using Ricerca = std::function<Scelta(const Vista&, const OpzioniCampione&,
                                       const std::atomic<bool>*)>;

  // `ricerca` is the search (the tests hand in their own).
  explicit SeggioCampione(Contesto& ctx, Ricerca ricerca = decidi_campione);
  // A search in course is stopped and its thread joined.
  ~SeggioCampione() override;
  SeggioCampione(const SeggioCampione&) = delete;
  SeggioCampione& operator=(const SeggioCampione&) = delete;

  bool pensa_nella_pausa() const override { return true; }
  // Draws the play's seed (one number of the play's generator, here on the
  // game's thread) and starts the search on `vista`.
  void prepara(const Vista& vista) override;
  // The search's move for `vista`: the one started by prepara when it was on
  // this same view, else a new one, with the seed prepara drew when there was
  // one. A wait ended by quitting stops the search before it goes on.
  Scelta gioca(const Vista& vista) override;

  // Whether a search is under way or done and not yet taken.
  bool in_corso() const { return lavoro_ != nullptr; }

 private:
  // One search: what it was asked, and what it gave.
  struct Lavoro {
    Vista vista;
    OpzioniCampione opzioni;
    std::atomic<bool> fermati{false};
    std::atomic<bool> pronto{false};
    Scelta scelta;
    std::exception_ptr errore;
    std::thread filo;
  };

  void avvia(const Vista& vista, std::uint64_t seme);
  // Stops the search in course, if any, and forgets it: its move is never played.
  void ferma();

  Contesto& ctx_;
  Ricerca ricerca_;
  std::unique_ptr<Lavoro> lavoro_;
};

}  // namespace cartavolo
