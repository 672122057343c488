#include "scenes/GameScenes.h"

#include "platform/Engine.h"
#include "scenes/AdScene.h"
#include "scenes/LevelScene.h"
#include "scenes/LoaderScene.h"
#include "scenes/MenuScene.h"

namespace fark::game {

void registerScenes(Engine& engine) {
  engine.registerScene(0, loaderScene());
  engine.registerScene(1, menuScene());
  engine.registerScene(2, levelScene());
  engine.registerScene(3, adScene());
}

void decodeFirstScenes(Engine& engine) {
  engine.preloadScene(0);
  // The loader opens the menu once a level has been played, else the first level.
  engine.preloadScene(engine.prefs().getInt("activeLevel") != 0 ? 1 : 2);
}

}  // namespace fark::game
