#include "game/scenes/LoaderScene.h"

#include "game/flow/SceneSwitcher.h"
#include "game/scenes/SceneKit.h"

namespace fark::game {

namespace {

void build(Scene& s) {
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
