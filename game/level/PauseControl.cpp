#include "game/level/PauseControl.h"

#include "game/events/LevelEvents.h"
#include "game/level/DifferenceCounter.h"
#include "game/level/LevelClock.h"
#include "platform/Engine.h"

namespace fark::game {

void PauseControl::onFrame() {
  if (backKeyBusy || !answersBackKey || !engine().input().backKeyDown()) return;
  // Won or lost, the attempt is over: the back key must neither start the clock again nor
  // bring the pause popup over the end menu (nor over the missed differences shown after a
  // loss, where the back key brings the lose menu back instead).
  if (auto* counter = DifferenceCounter::instance.tryGet(); counter && counter->attemptOver()) return;
  backKeyBusy = true;
  togglePause();
  startRoutine(releaseBackKey(), "releaseBackKey");
}

void PauseControl::togglePause() {
  // Between the fifth find and the win menu the clock stands still for the win: there is
  // nothing to pause, and "resuming" would start it again.
  if (clock->stoppedAtTheLastFind()) return;
  if (clock->running) {
    pause();
    return;
  }
  clock->running = true;
  DifferenceCounter::instance->toggleCovers();
  // The question goes with the pause: left open, the next pause would open one tap away
  // from leaving the level.
  leaveMenu->setActive(false);
  engine().events().publish(LevelResumed{});
}

void PauseControl::pause() {
  // The second already running when the pause begins still counts.
  clock->running = false;
  DifferenceCounter::instance->toggleCovers();
  pauseMenu->setActive(true);
  leaveMenu->setActive(false);
  engine().events().publish(LevelPaused{});
}

Routine PauseControl::releaseBackKey() {
  co_await seconds(0.6);
  backKeyBusy = false;
}

void PauseControl::askToLeave() { leaveMenu->setActive(true); }

void PauseControl::leaveToMenu() {
  PlayedLevel played;
  if (auto* counter = DifferenceCounter::instance.tryGet()) played = counter->played();
  engine().events().publish(LevelLeft{played});
}

}  // namespace fark::game
