#include "game/flow/SceneLoader.h"

#include <algorithm>

#include "platform/Engine.h"

namespace fark::game {

void SceneLoader::loadScene(int sceneIndex) { startRoutine(loadInBackground(sceneIndex), "loadInBackground"); }

Routine SceneLoader::loadInBackground(int sceneIndex) {
  SceneLoadPtr load = engine().loadSceneAsync(sceneIndex, LoadMode::Replace);
  loadingScreen->setActive(true);
  // The replacing load takes this scene with it; the routine dies with it in that frame.
  while (!load->isDone()) {
    slider->setValue(std::clamp(load->progress() / 0.9f, 0.f, 1.f));
    co_await nextFrame();
  }
}

}  // namespace fark::game
