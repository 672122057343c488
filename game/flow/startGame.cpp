/*
 * Switches scenes additively: the new scene is loaded beside the old one, and the old one is
 * unloaded afterwards. loadLevelAdditive turns its text into two scene numbers for
 * LoadAsynchronously, while LoadAdScene adds a scene and unloads none. On its first frame the
 * object registers itself as instance and, depending on startInstant and on whether an ad manager
 * is alive, starts these routines itself.
 */
#include "game/flow/startGame.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/Engine.h"
#include "game/services/Reklamsc.h"

namespace fark::game {

Ref<startGame> startGame::instance;

namespace {

int parseSceneIndex(const std::string& text, const std::string& whole) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Leftover characters are an error just like a failed parse, so "1a" throws instead of passing
  // as 1.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("scene switch \"" + whole + "\" is not two scene numbers");
  return v;
}

}  // namespace

void startGame::onFirstFrame() {
  instance = this;
  // Background loading at low priority is the engine's own way already: pictures decode on
  // its workers and one counts per frame, so the frame loop never waits on a load.
  if (startInstant) {
    startRoutine(LoadAdScene(kAdScene), "LoadAdScene");
    Prefs& prefs = engine().prefs();
    prefs.setInt("aciksahne", 0);
    if (prefs.getInt("activeLevel") != 0) {
      loadLevelAdditive("1,0");
    } else {
      // Stored before the switch, so the level scene starts on level 1, and the next start-up,
      // finding a non-zero level, opens scene 1 instead.
      prefs.setInt("activeLevel", 1);
      loadLevelAdditive("2,0");
    }
  } else if (!adManagerExists()) {
    startRoutine(LoadAdScene(kAdScene), "LoadAdScene");
  }
}

// Despite its name, seedIndex is a "load,unload" pair: "2,1" loads scene 2 and unloads scene 1.
void startGame::loadLevelAdditive(const std::string& seedIndex) {
  auto comma = seedIndex.find(',');
  if (comma == std::string::npos)
    throw std::invalid_argument("scene switch \"" + seedIndex + "\" has no comma");
  int load = parseSceneIndex(seedIndex.substr(0, comma), seedIndex);
  int unload = parseSceneIndex(seedIndex.substr(comma + 1), seedIndex);
  startRoutine(LoadAsynchronously(load, unload), "LoadAsynchronously");
}

void startGame::showProgress(float progress) {
  slider->setValue(std::clamp(progress / 0.9f, 0.f, 1.f));
}

Routine startGame::LoadAsynchronously(int index, int closeIndex) {
  co_await endOfFrame();
  Engine& e = engine();
  SceneLoadPtr load = e.loadSceneAsync(index, LoadMode::Additive);
  slider->setValue(0);
  if (auto* m = mainmenu.tryGet()) m->setActive(false);
  if (auto* l = levelSelect.tryGet()) l->setActive(false);
  loadingScreen->setActive(true);
  // Holds the scene back until the loop sees progress of 0.9, the point at which showProgress has
  // filled the bar.
  load->allowActivation = false;
  for (;;) {
    if (load->isDone()) {
      // This scene may be the one unloaded: nothing of it is touched after this.
      e.unloadScene(closeIndex);
      co_return;
    }
    if (load->progress() >= 0.9f) {
      load->allowActivation = true;
      e.setTimeScale(1);
    }
    showProgress(load->progress());
    co_await nextFrame();
  }
}

Routine startGame::LoadAdScene(int index) {
  co_await endOfFrame();
  Engine& e = engine();
  SceneLoadPtr load = e.loadSceneAsync(index, LoadMode::Additive);
  load->allowActivation = false;
  for (;;) {
    // Nothing is unloaded here, so the ad scene stays beside the others.
    if (load->isDone()) co_return;
    if (load->progress() >= 0.9f) {
      load->allowActivation = true;
      e.setTimeScale(1);
    }
    showProgress(load->progress());
    co_await nextFrame();
  }
}

bool startGame::adManagerExists() const { return Reklamsc::instance.alive(); }

}  // namespace fark::game
