// The ad manager's scene: the manager keeps its object across every later scene change.
#include "game/scenes/AdScene.h"

#include "game/scenes/AdSceneKit.h"

namespace fark::game {

SceneDef adScene() { return SceneDef{"ads", buildAdScene, {}}; }

}  // namespace fark::game
