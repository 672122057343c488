#include "game/scenes/GameScenes.h"

#include "game/scenes/AdScene.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/LoaderScene.h"
#include "game/scenes/MenuScene.h"
#include "platform/Engine.h"

namespace fark::game {

void registerScenes(Engine& engine) {
  engine.registerScene(0, loaderScene());
  engine.registerScene(1, menuScene());
  engine.registerScene(2, levelScene());
  engine.registerScene(3, adScene());
}

}  // namespace fark::game
