#include "game/flow/selectlevel.h"

#include "platform/Engine.h"

namespace fark::game {

void selectlevel::setLevelIndex(int levelIndex) { engine().prefs().setInt("activeLevel", levelIndex); }

void selectlevel::startLevelwithIndex(int index) {
  // Written before the switch begins, so the level scene builds the chosen level.
  engine().prefs().setInt("activeLevel", index);
  startgame->loadLevelAdditive("2,1");
}

}  // namespace fark::game
