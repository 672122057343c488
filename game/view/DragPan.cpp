#include "game/view/DragPan.h"

#include <algorithm>

#include "platform/Engine.h"

namespace fark::game {

Vec2 DragPan::min;
Vec2 DragPan::max;

namespace {
// A camera stopped exactly on a bound would fail the strict inside test and never move again,
// so a step that reaches a bound stops this far inside it.
constexpr float kInset = 0.01f;
}  // namespace

void DragPan::onFirstFrame() {
  min = {-620.5f, -1050.5f};
  max = {-590.5f, -1030.5f};
}

void DragPan::onFrame() {
  Input& in = engine().input();
  if (in.pointerDown()) touchStart = worldPointUnderPointer(groundZ);
  if (!in.pointerHeld()) return;
  GameObject& first = cam1->gameObject();
  Vec3 q = first.position();
  if (!(q.x > min.x && q.y > min.y && q.x < max.x && q.y < max.y)) return;
  Vec3 offset = touchStart - worldPointUnderPointer(groundZ);
  Vec3 target = q + offset;
  target.x = std::clamp(target.x, min.x + kInset, max.x - kInset);
  target.y = std::clamp(target.y, min.y + kInset, max.y - kInset);
  offset = target - q;
  first.setPosition(q + offset);
  GameObject& second = cam2->gameObject();
  second.setPosition(second.position() + offset);
}

Vec3 DragPan::worldPointUnderPointer(float z) {
  Ray ray = cam1->screenPointToRay(engine().input().pointerPosition());
  Plane ground{{0, 0, 1}, {0, 0, z}};
  float distance = 0;
  // The result is not needed: a plane behind the camera still reports the signed distance, and
  // the point found there is the same point on the plane.
  ground.raycast(ray, distance);
  return ray.at(distance);
}

}  // namespace fark::game
