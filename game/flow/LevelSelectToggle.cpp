/*
 * Shows and hides the level panel; opening leaves mainMenu as it is, while closing also switches
 * it on.
 */
#include "game/flow/LevelSelectToggle.h"

#include "platform/Engine.h"

namespace fark::game {

void LevelSelectToggle::openLevelMenu() { levelSelectPanel->setActive(true); }

void LevelSelectToggle::closeLevelMenu() {
  levelSelectPanel->setActive(false);
  mainMenu->setActive(true);
}

void LevelSelectToggle::quitGame() {
  if (askToQuit)
    askToQuit();
  else
    engine().quit();
}

}  // namespace fark::game
