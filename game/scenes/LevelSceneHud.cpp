// The level scene's back layer: the full-screen background and the two bars the layout fits
// around the pictures.
#include <algorithm>
#include <cmath>

#include "game/scenes/LevelScene.h"
#include "game/scenes/SceneKit.h"
#include "game/view/FitToScreen.h"

namespace fark::game::levelscene {

Bands barBands(float W, float H) {
  Bands b;
  b.topHigh = H;
  if (H <= 1280) {
    // The small-screen layout leaves the top bar where the scene puts it and stretches the
    // bottom bar by twice m from its scene height.
    float k = H / kBarLayerHeight;
    float m = (1920 / H) * 76;
    b.topLow = H - kTopBarHeight * k;
    b.bottomHigh = (kBottomBarHeight + 2 * m) * k;
    return b;
  }
  float aspect = (W / H) / 0.5625f;
  auto pixels = [H](float y, float h) {
    float top = std::min(y + h, 1.f), bottom = std::max(y, 0.f);
    return static_cast<float>(std::max(0L, std::lround((top - bottom) * H)));
  };
  if (0.375f * aspect > 0.375f) {
    float E = (0.375f - 0.375f / aspect - 0.01f) * 0.5f;
    float h = 0.375f / aspect;
    b.topLow = (0.53f - E) * H + pixels(0.53f - E, h);
    b.bottomHigh = (E + 0.155f) * H;
  } else {
    float D = (0.375f - 0.375f * aspect - 0.01f) * 0.5f;
    float h = 0.355f * aspect;
    b.topLow = (0.55f - D) * H + pixels(0.55f - D, h);
    b.bottomHigh = (D + 0.19f) * H;
  }
  return b;
}

void buildHud(Wiring& w) {
  Scene& s = w.scene;
  GameObject& hud = kit::canvas(s, "HudCanvas", 0);
  Image& back = kit::image(s, &hud, {"Background", {w.W / 2, w.H / 2}, {w.W, w.H}, "UI/background"});
  back.preserveAspect = false;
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
