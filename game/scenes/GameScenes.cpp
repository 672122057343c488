#include "game/scenes/GameScenes.h"

#include "game/level/StoredKeys.h"
#include "game/scenes/AdScene.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/LoaderScene.h"
#include "game/scenes/MenuScene.h"
#include "game/services/ReviewDialogWords.h"
#include "game/view/ScreenRelayout.h"
#include "platform/Engine.h"

namespace fark::game {

void registerScenes(Engine& engine) {
  engine.registerScene(0, loaderScene());
  engine.registerScene(1, menuScene());
  engine.registerScene(2, levelScene());
  engine.registerScene(3, adScene());
  giveReviewDialogItsWords(engine);
  engine.setScreenResizedHook(relayOutLoadedScenes);
}

void decodeFirstScenes(Engine& engine) {
  engine.preloadScene(0);
  // The loader opens the menu once a level has been played, else the first level.
  engine.preloadScene(engine.prefs().getInt(StoredKeys::kActiveLevel) != 0 ? 1 : 2);
}

}  // namespace fark::game
