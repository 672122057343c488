#include "game/scenes/LoaderScene.h"

#include "game/flow/SceneSwitcher.h"
#include "game/level/DifferenceCounter.h"
#include "game/level/LevelRecord.h"
#include "game/scenes/SceneKit.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace fark::game {

namespace {

void build(Scene& s) {
  // The records are checked once, as the game starts, so that a broken install is named in
  // the log before anyone opens a level.
  if (!s.isLayoutCopy())
    for (const std::string& fault : LevelRecord::check(s.engine().resources().assetDir(), DifferenceCounter::kLastLevel))
      log::error(fault);
  GameObject& canvas = kit::canvas(s, "LoaderCanvas", 1000);
  kit::LoadingScreen screen = kit::loadingScreen(s, canvas, true);
  SceneSwitcher& flow = s.create("Loader").add<SceneSwitcher>();
  flow.runsStartUp = true;
  flow.loadingScreen = &screen.screen;
  flow.slider = &screen.bar;
}

std::vector<std::string> pictures(Engine&) { return {"UI/background", "UI/title", "UI/magnifier"}; }

}  // namespace

SceneDef loaderScene() { return SceneDef{"loader", build, pictures}; }

}  // namespace fark::game
