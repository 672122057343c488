/*
 * Places two cameras' viewports one above the other and fits a bar above and below them, by one of
 * two entry methods. Both entry methods first call begin() for fresh cameras, screen size and
 * oran, then set each viewport to its starting rect and let a tween slide it sideways into place.
 * Viewports are fractions of the screen while bar sizes are in layer units, so the formulas keep
 * converting between the two through H.
 */
#include "game/view/setCamera.h"

#include "game/menu/AnimasyonScript.h"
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

// The rects refer to the same objects as the panels, so sizing one resizes the object the other
// positions.
void setCamera::onCreate() {
  ustpanelrect = ustpanel;
  altpanelrect = altpanel;
  Vec2 size = altpanel->size();
  altpanelrectsizedeltax = size.x;
  altpanelrectsizedeltay = size.y;
}

void setCamera::begin() {
  Engine& e = engine();
  ustkamera = &findNamed(e, "üstkamera");
  altkamera = &findNamed(e, "altkamera");
  width = static_cast<float>(e.screenWidth());
  height = static_cast<float>(e.screenHeight());
  // 1 on a 9:16 screen such as 1080x1920, larger on wider screens.
  oran = (width / height) / 0.5625f;
}

void setCamera::setiayarla() {
  begin();
  Camera& T = ustkamera->require<Camera>();
  Camera& B = altkamera->require<Camera>();
  const float H = height;

  // Grows as the screen gets shorter: 76 at 1920 pixels, 114 at 1280.
  float m = (1920 / H) * 76;
  Vec3 p = altpanel->position();
  altpanel->setPosition({p.x, (m + 177) / (3413.333f / H), 0});
  // Always from the size recorded at creation, so a second layout gives the same result.
  altpanelrect->setSize({altpanelrectsizedeltax, altpanelrectsizedeltay + 2 * m});

  float U = ustpanelrect->size().y;
  float A = altpanelrect->size().y;
  int P = T.pixelHeight();  // T's viewport as the scene set it
  // The share of the screen by which both bars and two pictures of height P overflow it; spare
  // room counts as 0, so d never exceeds 0.375.
  float c = ((U + A) * H / 3413 - H + static_cast<float>(2 * P)) / H;
  if (c < 0) c = 0;
  float d = 0.375f - c;
  float e = H * A / 3413;

  float h = d / oran;
  // This factor keeps the viewport 3:2 in pixels whatever oran is.
  float w = h * (2.66666f / oran);
  if (oran * 0.355f > 0.375f) w -= 4 * c;

  B.viewport = {0, e / H, w, h};
  tween::viewport(B, {(1 - w) / 2, e / H, w, h}, 1);
  float ty = B.viewport.y + h + 0.01f;
  T.viewport = {0, ty, w, h};
  tween::viewport(T, {(1 - w) / 2, ty, w, h}, 1);

  AnimasyonScript::instance->inGame_UsttekiUI();
}

void setCamera::setiayarla2() {
  begin();
  Camera& T = ustkamera->require<Camera>();
  Camera& B = altkamera->require<Camera>();
  const float H = height;

  float D = (0.375f - 0.375f * oran - 0.01f) * 0.5f;
  T.viewport = {0.02f, 0.53f - D, 1, 0.375f * oran};
  B.viewport = {0.02f, D + 0.155f, 1, 0.375f * oran};

  float b = 0, a = 0;
  // True when oran is above 1. Dividing by oran then shrinks the pictures: at 1.2, h is 0.3125 and
  // w about 0.69.
  if (B.viewport.h > 0.375f) {
    float E = (0.375f - 0.375f / oran - 0.01f) * 0.5f;
    float h = 0.375f / oran;
    float w = h * (2.66666f / oran);
    B.viewport = {0.02f, E + 0.155f, w, h};
    tween::viewport(B, {(1 - w) / 2, B.viewport.y, w, h}, 1);
    T.viewport = {0.02f, 0.53f - E, w, h};
    tween::viewport(T, {(1 - w) / 2, T.viewport.y, w, h}, 1);
    b = (0.53f - E) * H + static_cast<float>(T.pixelHeight());
    a = (E + 0.155f) * H;
  } else {
    float h = 0.355f * oran;
    // Reads B's height before B is overwritten below; oran cancels out, leaving w at about 0.96.
    float w = B.viewport.h * (2.66666f / oran) - 0.04f;
    T.viewport = {1, 0.55f - D, w, h};
    tween::viewport(T, {0.02f, T.viewport.y, w, h}, 0.33);
    B.viewport = {-1, D + 0.195f, w, h};
    tween::viewport(B, {0.02f, B.viewport.y, w, h}, 0.33);
    // The slide changes only x, so the pixel height is already final here.
    b = (0.55f - D) * H + static_cast<float>(T.pixelHeight());
    a = (D + 0.19f) * H;
  }

  // The top bar fills the band above the upper picture, the bottom bar the band below the
  // lower one; their heights are in the units of the layer their parents give them.
  Vec3 tp = ustpanel->position();
  ustpanel->setPosition({tp.x, (b + H) * 0.5f, 0});
  float G = ustpanel->parent()->parent()->size().y;
  ustpanelrect->setSize({ustpanelrect->size().x, G * (H - b) / H});

  Vec3 bp = altpanel->position();
  altpanel->setPosition({bp.x, a * 0.5f, 0});
  float Q = altpanel->parent()->size().y;
  altpanelrect->setSize({altpanelrect->size().x, Q * a / H});

  AnimasyonScript::instance->inGame_UsttekiUI();
}

}  // namespace fark::game
