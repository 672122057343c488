#include "level/PauseScript.h"

#include "flow/startGame.h"
#include "game/reveal/MissedReveal.h"
#include "level/TimerCountdown.h"
#include "level/spotcount.h"
#include "menu/AnimasyonScript.h"
#include "platform/Engine.h"

namespace fark::game {

void PauseScript::onFrame() {
  if (inProcess || !isTek || !engine().input().backKeyDown()) return;
  // With the win or lose menu down the attempt is over: the back key must neither start the
  // clock again nor bring the pause popup over that menu.
  if (auto* anim = AnimasyonScript::instance.tryGet(); anim && anim->endMenuIsDown()) return;
  // Nor while the missed differences show with the lose menu taken up: the back key brings
  // that menu back instead.
  if (auto* reveal = MissedReveal::instance.tryGet(); reveal && reveal->isShowing()) return;
  inProcess = true;
  pauseIt();
  startRoutine(setProcess(), "setProcess");
}

void PauseScript::pauseIt() {
  if (tcd->isgamerunning) {
    PauseEt();
    return;
  }
  tcd->isgamerunning = true;
  spotcount::instance->setCovers();
  AnimasyonScript::instance->popupMenuYukariCikar();
}

void PauseScript::PauseEt() {
  // The second already running when the pause begins still counts.
  tcd->isgamerunning = false;
  spotcount::instance->setCovers();
  PauseMenu->setActive(true);
  AnimasyonScript::instance->popupMenuYukardanIndir();
}

Routine PauseScript::setProcess() {
  co_await seconds(0.6);
  inProcess = false;
}

void PauseScript::opengoMenu() { BackMenu->setActive(true); }

void PauseScript::goMenu() { startGame::instance->loadLevelAdditive("1,2"); }

}  // namespace fark::game
