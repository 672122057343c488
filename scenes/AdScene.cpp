// The ad manager's scene. Its object carries the ad manager once the rewarded videos are part
// of the game; that manager keeps its object across every later scene change.
#include "scenes/AdScene.h"

namespace fark::game {

SceneDef adScene() {
  return SceneDef{"ads", [](Scene& s) { s.create("AdManager"); }, {}};
}

}  // namespace fark::game
