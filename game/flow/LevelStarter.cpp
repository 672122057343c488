#include "game/flow/LevelStarter.h"

#include "game/flow/LevelPrefetch.h"
#include "game/progress/StoredKeys.h"
#include "platform/Engine.h"

namespace fark::game {

void LevelStarter::setLevelIndex(int levelIndex) { engine().prefs().setInt(StoredKeys::kActiveLevel, levelIndex); }

void LevelStarter::startLevel(int index) {
  // Written before the switch begins, so the level scene builds the chosen level.
  engine().prefs().setInt(StoredKeys::kActiveLevel, index);
  // Another level than the one guessed: its pictures start now and the guess goes.
  LevelPrefetch::aimAt(engine(), index);
  switcher->switchScene("2,1");
}

}  // namespace fark::game
