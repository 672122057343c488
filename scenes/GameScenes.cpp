#include "scenes/GameScenes.h"

#include "platform/Engine.h"

namespace fark::game {

void registerScenes(Engine& engine) {
  engine.registerScene(0, SceneDef{"loader", [](Scene& s) { s.create("Loader"); }, {}});
}

}  // namespace fark::game
