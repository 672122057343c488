// Taps: a press and release on the same target, without turning into a drag or a pinch, clicks
// the first Button from the target up. The topmost pass that has something under the finger
// takes it: UI that catches touches first, then world targets through their camera.
#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/Trace.h"
#include "platform/render/Passes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fark {

namespace {

bool catchesUi(const GameObject& o) {
  if (!o.hasRect()) return false;
  if (auto* i = o.get<Image>(); i && i->enabled() && i->catchesTouches) return true;
  if (auto* t = o.get<Text>(); t && t->enabled() && t->catchesTouches) return true;
  return false;
}

GameObject* hitUi(GameObject& o, Vec2 p) {
  if (!o.activeSelf()) return nullptr;
  auto& kids = o.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (auto* h = hitUi(**it, p)) return h;
  if (catchesUi(o) && uiScreenRect(o).contains(p)) return &o;
  return nullptr;
}

// World tap targets: objects with an enabled Button and a rect or a sprite.
bool worldHit(const GameObject& o, Vec2 w) {
  auto* b = o.get<Button>();
  if (!b || !b->enabled()) return false;
  Vec3 c = o.position();
  Vec3 s = o.lossyScale();
  float hw, hh;
  if (o.hasRect()) {
    hw = std::fabs(o.size().x * s.x) / 2;
    hh = std::fabs(o.size().y * s.y) / 2;
  } else if (auto* sr = o.get<SpriteRenderer>(); sr && sr->sprite) {
    Vec2 ws = sr->worldSize();
    hw = std::fabs(ws.x) / 2;
    hh = std::fabs(ws.y) / 2;
  } else {
    return false;
  }
  return w.x >= c.x - hw && w.x <= c.x + hw && w.y >= c.y - hh && w.y <= c.y + hh;
}

GameObject* hitWorld(GameObject& o, Camera& cam, Vec2 w) {
  if (!o.activeSelf() || o.get<Canvas>()) return nullptr;
  auto& kids = o.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (auto* h = hitWorld(**it, cam, w)) return h;
  if (cam.drawsLayer(o.layer()) && worldHit(o, w)) return &o;
  return nullptr;
}

}  // namespace

GameObject* Engine::hitTest(Vec2 p) {
  auto passes = collectPasses(*this);
  for (auto it = passes.rbegin(); it != passes.rend(); ++it) {
    if (it->canvas) {
      if (auto* h = hitUi(*it->canvas, p); h && h != it->canvas) return h;
      continue;
    }
    Camera& cam = *it->camera;
    if (!cam.isActiveAndEnabled() || !cam.viewportContains(p)) continue;
    Vec3 w = cam.screenToWorldPoint({p.x, p.y, 0});
    std::vector<std::shared_ptr<GameObject>> roots;
    for (Scene* s : loadedScenes()) roots.insert(roots.end(), s->roots().begin(), s->roots().end());
    roots.insert(roots.end(), persistent_->roots().begin(), persistent_->roots().end());
    for (auto r = roots.rbegin(); r != roots.rend(); ++r)
      if (auto* h = hitWorld(**r, cam, w.xy())) return h;
  }
  return nullptr;
}

void Engine::routeTaps() {
  const Input& in = input_;
  // Farther than this between press and release, a touch is a drag (a pan), not a tap.
  const float slop = std::max(12.f, 0.015f * static_cast<float>(config_.screenHeight));
  if (in.touchCount() >= 2) press_.cancelled = true;
  if (in.pointerDown()) {
    press_ = Press{};
    press_.active = true;
    press_.start = in.pointerPosition();
    if (overlay_) return;
    if (auto* t = hitTest(press_.start)) press_.target = t->shared_from_this();
  }
  if (!press_.active) return;
  if ((in.pointerPosition() - press_.start).length() > slop) press_.cancelled = true;
  if (!in.pointerUp()) return;
  press_.active = false;
  Vec2 p = in.pointerPosition();
  if (overlay_) {
    overlay_->tap(*this, p);
    return;
  }
  if (press_.cancelled || suspended_) return;
  GameObject* target = hitTest(p);
  auto pressed = press_.target.lock();
  if (target != pressed.get()) return;
  if (Trace::get().enabled())
    Trace::get().event("tap", {{"x", std::lround(p.x)},
                               {"y", std::lround(static_cast<float>(config_.screenHeight) - p.y)},
                               {"target", target ? target->name() : std::string("none")}});
  for (GameObject* o = target; o; o = o->parent()) {
    if (auto* b = o->get<Button>(); b && b->enabled()) {
      b->click();
      break;
    }
  }
}

}  // namespace fark
