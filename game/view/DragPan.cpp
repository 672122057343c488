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
  GameObject& first = cam1->gameObject();
  // A zoom that changed this frame, or a reset, may leave the view past the picture's edges.
  if (Vec3 q = first.position(), inside = insidePicture(q); inside != q) moveBoth(inside - q);
  if (!in.pointerHeld()) return;
  Vec3 q = first.position();
  if (!(q.x > min.x && q.y > min.y && q.x < max.x && q.y < max.y)) return;
  Vec3 offset = touchStart - worldPointUnderPointer(groundZ);
  Vec3 target = q + offset;
  target.x = std::clamp(target.x, min.x + kInset, max.x - kInset);
  target.y = std::clamp(target.y, min.y + kInset, max.y - kInset);
  target = insidePicture(target);
  moveBoth(target - q);
}

Vec3 DragPan::insidePicture(Vec3 q) const {
  const SpriteRenderer* p = picture.tryGet();
  if (!p) return q;
  Vec3 centre = p->gameObject().position();
  Vec2 half = p->worldSize() * 0.5f;
  const Camera& c = *cam1;
  float roomX = std::max(0.f, half.x - c.orthographicSize * c.aspect());
  float roomY = std::max(0.f, half.y - c.orthographicSize);
  return {std::clamp(q.x, centre.x - roomX, centre.x + roomX), std::clamp(q.y, centre.y - roomY, centre.y + roomY), q.z};
}

void DragPan::moveBoth(Vec3 offset) {
  if (offset == Vec3{}) return;
  GameObject& first = cam1->gameObject();
  first.setPosition(first.position() + offset);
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
