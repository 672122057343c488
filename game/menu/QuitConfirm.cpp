/*
 * Asks for confirmation before quitting, with no flag of its own for the question being up:
 * isAsking() reads that from MenuAnimations. The back key is polled on each frame and either
 * withdraws the question or, when the main screen is free, asks it. ask() activates the panel
 * before bringing it down; stay() sends it up and starts a routine that deactivates it afterwards.
 */
#include "game/menu/QuitConfirm.h"

#include "game/menu/MenuAnimations.h"
#include "platform/Engine.h"

namespace fark::game {

bool QuitConfirm::isAsking() const {
  MenuAnimations* anim = MenuAnimations::instance.tryGet();
  GameObject* p = panel.tryGet();
  return anim && p && anim->isDown(*p);
}

bool QuitConfirm::mainScreenIsFree() const {
  MenuAnimations* anim = MenuAnimations::instance.tryGet();
  GameObject* screen = mainScreen.tryGet();
  if (!anim || !screen || !screen->activeInHierarchy()) return false;
  if (anim->openScreen != MenuAnimations::Screen::Main) return false;
  if (GameObject* settings = settingsPanel.tryGet(); settings && anim->isDown(*settings)) return false;
  if (GameObject* loading = loadingScreen.tryGet(); loading && loading->activeInHierarchy()) return false;
  return true;
}

// After the animations' first frame, which parks every popup above the screen and shows it.
void QuitConfirm::onFirstFrame() {
  if (GameObject* p = panel.tryGet(); p && !isAsking()) p->setActive(false);
}

void QuitConfirm::onFrame() {
  if (!engine().input().backKeyDown()) return;
  if (isAsking())
    stay();
  else if (engine().platform().canQuit() && mainScreenIsFree())
    ask();
}

void QuitConfirm::ask() {
  if (isAsking()) return;
  // Stops a put-away left from the last stay(). With stay() at 0 s, ask() at 0.3 s and stay() at
  // 0.5 s, the old routine would hide the panel at 0.6 s, in the middle of its second way up.
  if (putAway_) stopRoutine(putAway_);
  putAway_ = 0;
  panel->setActive(true);
  MenuAnimations::instance->bringPopup2Down();
}

void QuitConfirm::stay() {
  if (!isAsking()) return;
  MenuAnimations::instance->sendPopup2Up();
  putAway_ = startRoutine(putAwayAfterItLeaves(), "putAwayAfterItLeaves");
}

Routine QuitConfirm::putAwayAfterItLeaves() {
  co_await realSeconds(0.6);  // the popup's way up
  if (GameObject* p = panel.tryGet(); p && !isAsking()) p->setActive(false);
}

void QuitConfirm::leave() {
  if (isAsking()) engine().quit();
}

}  // namespace fark::game
