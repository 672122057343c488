#include "game/view/PictureLayout.h"

#include "game/menu/MenuAnimations.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Tween.h"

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
}

void PictureLayout::begin() {
  Engine& e = engine();
  upperCamera = &findNamed(e, "üstkamera");
  lowerCamera = &findNamed(e, "altkamera");
  width = static_cast<float>(e.screenWidth());
  height = static_cast<float>(e.screenHeight());
  aspect = (width / height) / 0.5625f;
}

void PictureLayout::layOutShortScreen() {
  begin();
  Camera& T = upperCamera->require<Camera>();
  Camera& B = lowerCamera->require<Camera>();
  const float H = height;

  float m = (1920 / H) * 76;
  Vec3 p = bottomBar->position();
  bottomBar->setPosition({p.x, (m + 177) / (3413.333f / H), 0});
  // Always from the size recorded at creation, so a second layout gives the same result.
  bottomBarRect->setSize({bottomBarWidth, bottomBarHeight + 2 * m});

  float U = topBarRect->size().y;
  float A = bottomBarRect->size().y;
  int P = T.pixelHeight();  // T's viewport as the scene set it
  float c = ((U + A) * H / 3413 - H + static_cast<float>(2 * P)) / H;
  if (c < 0) c = 0;
  float d = 0.375f - c;
  float e = H * A / 3413;

  float h = d / aspect;
  float w = h * (2.66666f / aspect);
  if (aspect * 0.355f > 0.375f) w -= 4 * c;

  B.viewport = {0, e / H, w, h};
  tween::viewport(B, {(1 - w) / 2, e / H, w, h}, 1);
  float ty = B.viewport.y + h + 0.01f;
  T.viewport = {0, ty, w, h};
  tween::viewport(T, {(1 - w) / 2, ty, w, h}, 1);

  MenuAnimations::instance->dropTopBarIn();
}

void PictureLayout::layOutTallScreen() {
  begin();
  Camera& T = upperCamera->require<Camera>();
  Camera& B = lowerCamera->require<Camera>();
  const float H = height;

  float D = (0.375f - 0.375f * aspect - 0.01f) * 0.5f;
  T.viewport = {0.02f, 0.53f - D, 1, 0.375f * aspect};
  B.viewport = {0.02f, D + 0.155f, 1, 0.375f * aspect};

  float b = 0, a = 0;
  if (B.viewport.h > 0.375f) {
    float E = (0.375f - 0.375f / aspect - 0.01f) * 0.5f;
    float h = 0.375f / aspect;
    float w = h * (2.66666f / aspect);
    B.viewport = {0.02f, E + 0.155f, w, h};
    tween::viewport(B, {(1 - w) / 2, B.viewport.y, w, h}, 1);
    T.viewport = {0.02f, 0.53f - E, w, h};
    tween::viewport(T, {(1 - w) / 2, T.viewport.y, w, h}, 1);
    b = (0.53f - E) * H + static_cast<float>(T.pixelHeight());
    a = (E + 0.155f) * H;
  } else {
    float h = 0.355f * aspect;
    float w = B.viewport.h * (2.66666f / aspect) - 0.04f;
    T.viewport = {1, 0.55f - D, w, h};
    tween::viewport(T, {0.02f, T.viewport.y, w, h}, 0.33);
    B.viewport = {-1, D + 0.195f, w, h};
    tween::viewport(B, {0.02f, B.viewport.y, w, h}, 0.33);
    b = (0.55f - D) * H + static_cast<float>(T.pixelHeight());
    a = (D + 0.19f) * H;
  }

  // The top bar fills the band above the upper picture, the bottom bar the band below the
  // lower one; their heights are in the units of the layer their parents give them.
  Vec3 tp = topBar->position();
  topBar->setPosition({tp.x, (b + H) * 0.5f, 0});
  float G = topBar->parent()->parent()->size().y;
  topBarRect->setSize({topBarRect->size().x, G * (H - b) / H});

  Vec3 bp = bottomBar->position();
  bottomBar->setPosition({bp.x, a * 0.5f, 0});
  float Q = bottomBar->parent()->size().y;
  bottomBarRect->setSize({bottomBarRect->size().x, Q * a / H});

  MenuAnimations::instance->dropTopBarIn();
}

}  // namespace fark::game
