#include "game/flow/SceneSwitcher.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "game/events/LevelEvents.h"
#include "game/progress/StoredKeys.h"
#include "platform/Engine.h"

namespace fark::game {

Ref<SceneSwitcher> SceneSwitcher::instance;

namespace {

int parseSceneIndex(const std::string& text, const std::string& whole) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number has to use up the whole text, so "2" gives 2 while "", "2x" and " 2" throw.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("scene switch \"" + whole + "\" is not two scene numbers");
  return v;
}

}  // namespace

void SceneSwitcher::onFirstFrame() {
  instance = this;
  // Leaving a level, whichever way, is the level's to say and the switch's to do.
  engine().events().subscribe<LevelLeft>(*this, [this](const LevelLeft&) {
    if (instance.tryGet() == this) switchScene("1,2");
  });
  // Background loading at low priority is the engine's own way already: pictures decode on
  // its workers and one counts per frame, so the frame loop never waits on a load.
  if (runsStartUp) {
    startRoutine(loadAdScene(kAdScene), "loadAdScene");
    Prefs& prefs = engine().prefs();
    prefs.setInt(StoredKeys::kOpenScreen, 0);
    if (prefs.getInt(StoredKeys::kActiveLevel) != 0) {
      switchScene("1,0");
    } else {
      prefs.setInt(StoredKeys::kActiveLevel, 1);
      switchScene("2,0");
    }
  } else if (!adManagerExists()) {
    startRoutine(loadAdScene(kAdScene), "loadAdScene");
  }
}

void SceneSwitcher::switchScene(const std::string& scenes) {
  auto comma = scenes.find(',');
  if (comma == std::string::npos)
    throw std::invalid_argument("scene switch \"" + scenes + "\" has no comma");
  int load = parseSceneIndex(scenes.substr(0, comma), scenes);
  int unload = parseSceneIndex(scenes.substr(comma + 1), scenes);
  startRoutine(loadInBackground(load, unload), "loadInBackground");
}

// Activation waits for 0.9, so that value is a full bar and 0.45 is half of it.
void SceneSwitcher::showProgress(float progress) {
  slider->setValue(std::clamp(progress / 0.9f, 0.f, 1.f));
}

Routine SceneSwitcher::loadInBackground(int index, int closeIndex) {
  co_await endOfFrame();
  Engine& e = engine();
  SceneLoadPtr load = e.loadSceneAsync(index, LoadMode::Additive);
  slider->setValue(0);
  if (auto* m = mainMenu.tryGet()) m->setActive(false);
  if (auto* l = levelSelect.tryGet()) l->setActive(false);
  loadingScreen->setActive(true);
  load->allowActivation = false;
  for (;;) {
    // Tested before the progress, so the old scene goes only once the new one is in.
    if (load->isDone()) {
      // This scene may be the one unloaded: nothing of it is touched after this.
      e.unloadScene(closeIndex);
      co_return;
    }
    if (load->progress() >= 0.9f) {
      load->allowActivation = true;
      // Time scale returns to 1 here, so a paused game doesn't carry its pause into the new scene.
      e.setTimeScale(1);
    }
    showProgress(load->progress());
    co_await nextFrame();
  }
}

Routine SceneSwitcher::loadAdScene(int index) {
  co_await endOfFrame();
  Engine& e = engine();
  SceneLoadPtr load = e.loadSceneAsync(index, LoadMode::Additive);
  load->allowActivation = false;
  for (;;) {
    if (load->isDone()) co_return;
    if (load->progress() >= 0.9f) {
      load->allowActivation = true;
      e.setTimeScale(1);
    }
    showProgress(load->progress());
    co_await nextFrame();
  }
}

// By the ad scene's object name: the switch has no business with the ads themselves.
bool SceneSwitcher::adManagerExists() const { return engine().findIncludingInactive("AdManager") != nullptr; }

}  // namespace fark::game
