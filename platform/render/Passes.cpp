/*
 * Walks the live object trees to list what draws in a frame, and answers for single objects
 * whether they are canvas UI and where they sit.
 */
#include "platform/render/Passes.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

namespace fark {

std::vector<Pass> collectPasses(Engine& engine) {
  std::vector<Pass> passes;
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.activeSelf()) return;
    if (auto* c = o.get<Camera>(); c && c->enabled()) passes.push_back({c, nullptr, c->depth});
    if (auto* cv = o.get<Canvas>(); cv && cv->enabled()) {
      passes.push_back({nullptr, &o, cv->order});
      return;  // a canvas's children are its UI, not more passes
    }
    for (auto& k : o.children()) walk(*k);
  };
  for (Scene* s : engine.loadedScenes())
    for (auto& r : s->roots()) walk(*r);
  for (auto& r : engine.keptScene().roots()) walk(*r);
  // At equal order a camera goes before a canvas, wherever the walk met them; the stable sort
  // keeps walk order for the rest.
  std::stable_sort(passes.begin(), passes.end(), [](const Pass& a, const Pass& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.camera && !b.camera;
  });
  return passes;
}

bool underCanvas(const GameObject& obj) {
  for (const GameObject* p = &obj; p; p = p->parent())
    if (p->get<Canvas>()) return true;
  return false;
}

// The position is the rectangle's centre: at (100, 50), size 40×20 and scale 2 give x 60, y 30,
// width 80, height 40.
Rect uiScreenRect(const GameObject& obj) {
  Vec3 c = obj.position();
  Vec3 s = obj.lossyScale();
  float w = obj.size().x * s.x, h = obj.size().y * s.y;
  return {c.x - w / 2, c.y - h / 2, w, h};
}

}  // namespace fark
