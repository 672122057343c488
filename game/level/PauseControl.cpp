#include "game/level/PauseControl.h"

#include "game/flow/SceneSwitcher.h"
#include "game/level/DifferenceCounter.h"
#include "game/level/LevelClock.h"
#include "game/menu/MenuAnimations.h"
#include "game/reveal/MissedReveal.h"
#include "platform/Engine.h"

namespace fark::game {

void PauseControl::onFrame() {
  if (backKeyBusy || !answersBackKey || !engine().input().backKeyDown()) return;
  // With the win or lose menu down the attempt is over: the back key must neither start the
  // clock again nor bring the pause popup over that menu.
  if (auto* anim = MenuAnimations::instance.tryGet(); anim && anim->endMenuIsDown()) return;
  // Nor while the missed differences show with the lose menu taken up: the back key brings
  // that menu back instead.
  if (auto* reveal = MissedReveal::instance.tryGet(); reveal && reveal->isShowing()) return;
  backKeyBusy = true;
  togglePause();
  startRoutine(releaseBackKey(), "releaseBackKey");
}

void PauseControl::togglePause() {
  if (clock->running) {
    pause();
    return;
  }
  clock->running = true;
  DifferenceCounter::instance->toggleCovers();
  // The question goes with the pause: left open, the next pause would open one tap away
  // from leaving the level.
  leaveMenu->setActive(false);
  MenuAnimations::instance->sendPopupUp();
}

void PauseControl::pause() {
  // The second already running when the pause begins still counts.
  clock->running = false;
  DifferenceCounter::instance->toggleCovers();
  pauseMenu->setActive(true);
  leaveMenu->setActive(false);
  MenuAnimations::instance->bringPopupDown();
}

Routine PauseControl::releaseBackKey() {
  co_await seconds(0.6);
  backKeyBusy = false;
}

void PauseControl::askToLeave() { leaveMenu->setActive(true); }

void PauseControl::leaveToMenu() { SceneSwitcher::instance->switchScene("1,2"); }

}  // namespace fark::game
