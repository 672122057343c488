// The level scene's back layer: the full-screen background and the two bars the layout fits
// around the pictures.
#include <algorithm>
#include <cmath>

#include "game/scenes/LevelScene.h"
#include "game/scenes/SceneKit.h"
#include "game/view/FitToScreen.h"
#include "game/view/SplitScreen.h"

namespace fark::game::levelscene {

Bands barBands(float W, float H) {
  SceneBars bars;
  bars.layerHeight = kBarLayerHeight;
  bars.topBarHeight = kTopBarHeight;
  bars.bottomBarHeight = kBottomBarHeight;
  bars.upperPixelHeight = static_cast<int>(std::lround(kUpperViewportHeight * H));
  SplitScreen plan = planSplitScreen(W, H, bars);
  Bands b;
  b.topLow = plan.topLow;
  b.topHigh = plan.topHigh;
  b.bottomLow = plan.bottomLow;
  b.bottomHigh = plan.bottomHigh;
  b.topItem = plan.topItem;
  b.slot = plan.slot;
  b.button = plan.button;
  b.margin = plan.margin;
  b.bottomInOneRow = plan.bottomInOneRow;
  b.sideBySide = plan.kind == SplitScreen::Kind::SideBySide;
  return b;
}

void buildHud(Wiring& w) {
  Scene& s = w.scene;
  GameObject& hud = kit::canvas(s, "HudCanvas", 0);
  Image& back = kit::image(s, &hud, {"Background", {w.W / 2, w.H / 2}, {w.W, w.H}, "UI/background"});
  back.preserveAspect = false;
  back.coversRect = true;
  back.gameObject().add<FitToScreen>().isBackground = true;

  // The bars live in a layer 3413.333 units high scaled onto the screen: the unit the
  // layout's formulas use for bar sizes.
  float k = w.H / kBarLayerHeight;
  float layerW = w.W / k;
  GameObject& layer = kit::group(s, &hud, "BarLayer", {w.W / 2, w.H / 2}, {layerW, kBarLayerHeight});
  layer.setLocalScale({k, k, 1});

  GameObject& topHolder = kit::group(s, &layer, "TopBarHolder", {0, 0});
  Image& top = kit::image(s, &topHolder, {"TopBar", {}, {layerW, kTopBarHeight}, "UI/bar_top", Color::white(), 48});
  top.gameObject().setPosition({w.W / 2, w.H - kTopBarHeight * k / 2, 0});
  w.topBar = &top.gameObject();

  GameObject& bottomHolder = kit::group(s, &layer, "BottomBarHolder", {0, 0}, {layerW, kBarLayerHeight});
  Image& bottom =
      kit::image(s, &bottomHolder, {"BottomBar", {}, {layerW, kBottomBarHeight}, "UI/bar_bottom", Color::white(), 48});
  bottom.gameObject().setPosition({w.W / 2, kBottomBarHeight * k / 2, 0});
  w.bottomBar = &bottom.gameObject();
}

}  // namespace fark::game::levelscene
