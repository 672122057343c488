#include "game/view/PictureLayout.h"

#include "game/menu/MenuAnimations.h"
#include "game/menu/Translations.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

namespace fark::game {

namespace {

GameObject& findNamed(Engine& e, const char* name) {
  GameObject* o = e.find(name);
  if (!o) throw MissingObject(std::string("no object \"") + name + "\"");
  return *o;
}

}  // namespace

void PictureLayout::onCreate() {
  topBarRect = topBar;
  bottomBarRect = bottomBar;
  Vec2 size = bottomBar->size();
  bottomBarWidth = size.x;
  bottomBarHeight = size.y;
  topBarHeight = topBar->size().y;
}

void PictureLayout::begin() {
  Engine& e = engine();
  upperCamera = &findNamed(e, "üstkamera");
  lowerCamera = &findNamed(e, "altkamera");
  width = static_cast<float>(e.screenWidth());
  height = static_cast<float>(e.screenHeight());
  aspect = (width / height) / 0.5625f;
}

void PictureLayout::layOutShortScreen() { layOut(); }

void PictureLayout::layOutTallScreen() { layOut(); }

void PictureLayout::layOut() {
  place(true);
  MenuAnimations::instance->dropTopBarIn();
}

void PictureLayout::layOutAgain() {
  Vec2 size = bottomBar->size();
  bottomBarWidth = size.x;
  bottomBarHeight = size.y;
  topBarHeight = topBar->size().y;
  sceneUpperPixelHeight = -1;
  // Before the first layout there is nothing to move: the first one comes as it would have.
  if (laidOut_) place(false);
}

void PictureLayout::place(bool slide) {
  laidOut_ = true;
  begin();
  Camera& T = upperCamera->require<Camera>();
  Camera& B = lowerCamera->require<Camera>();
  const float H = height;

  SceneBars bars;
  bars.layerHeight = bottomBar->parent()->size().y;
  // Everything from the scene as it was made, so laying out again gives the same result.
  if (sceneUpperPixelHeight < 0) sceneUpperPixelHeight = T.pixelHeight();
  bars.topBarHeight = topBarHeight;
  bars.bottomBarHeight = bottomBarHeight;
  bars.upperPixelHeight = sceneUpperPixelHeight;
  plan = planSplitScreen(width, H, bars, Translations::isRightToLeft(engine().systemLanguage()));

  if (plan.kind == SplitScreen::Kind::ShortScreen) {
    // The top bar stays as the scene made it; the bottom bar is stretched by twice m, always
    // from its size at creation, so a second layout gives the same result.
    float m = (1920 / H) * 76;
    Vec3 p = bottomBar->position();
    bottomBar->setPosition({p.x, (m + 177) / (3413.333f / H), 0});
    bottomBarRect->setSize({bottomBarWidth, bottomBarHeight + 2 * m});
  } else {
    // The top bar fills the band above the upper picture, the bottom bar the band below the
    // lower one; their heights are in the units of the layer their parents give them.
    Vec3 tp = topBar->position();
    topBar->setPosition({tp.x, (plan.topLow + H) * 0.5f, 0});
    float G = topBar->parent()->parent()->size().y;
    topBarRect->setSize({topBarRect->size().x, G * (H - plan.topLow) / H});

    Vec3 bp = bottomBar->position();
    bottomBar->setPosition({bp.x, plan.bottomHigh * 0.5f, 0});
    float Q = bottomBar->parent()->size().y;
    bottomBarRect->setSize({bottomBarRect->size().x, Q * plan.bottomHigh / H});
  }

  // Each picture slides sideways into its place: from the left edge on the small screens,
  // from beyond the screen's sides everywhere else.
  Rect b = plan.lower, t = plan.upper;
  if (!slide) {
    // A slide still under way would carry on to the old places.
    engine().tweens().killAll(&B);
    engine().tweens().killAll(&T);
    B.viewport = b;
    T.viewport = t;
    return;
  }
  B.viewport = {plan.lowerFromX, b.y, b.w, b.h};
  tween::viewport(B, b, plan.slideSeconds);
  T.viewport = {plan.upperFromX, t.y, t.w, t.h};
  tween::viewport(T, t, plan.slideSeconds);
}

}  // namespace fark::game
