// Orthographic cameras: each draws the layers it is given into a normalized viewport, which is
// kept as set even where it hangs past a screen edge (only the on-screen part is drawn).
#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

namespace fark {

struct Ray {
  Vec3 origin, direction;
  Vec3 at(float d) const { return origin + direction * d; }
};

// A plane through `point` with normal `normal`.
struct Plane {
  Vec3 normal{0, 0, 1};
  Vec3 point{};
  // Distance along the ray to the plane; false when the ray runs parallel to it.
  bool raycast(const Ray& ray, float& distance) const;
};

class Camera : public Behaviour<Camera> {
 public:
  static const char* kindName() { return "Camera"; }
  const char* className() const override { return "Camera"; }

  float orthographicSize = 5;  // half the visible height, in world units
  Rect viewport{0, 0, 1, 1};   // normalized, origin lower-left
  // Draw order among cameras and canvases: lower first, higher on top.
  int depth = 0;
  std::uint32_t layerMask = 0xffffffffu;  // bit n: draws layer n
  bool drawsLayer(int layer) const { return layer >= 0 && layer < 32 && (layerMask >> layer) & 1u; }
  static std::uint32_t layers(std::initializer_list<int> ls) {
    std::uint32_t m = 0;
    for (int l : ls) m |= 1u << l;
    return m;
  }

  // Viewport in screen pixels (lower-left origin), not clipped.
  Rect pixelRect() const;
  // Height of the viewport in whole screen pixels, clipped to the screen.
  int pixelHeight() const;
  int pixelWidth() const;
  float aspect() const;
  // screen.z is the distance in front of the camera, as in the ray's direction.
  Vec3 screenToWorldPoint(Vec3 screen) const;
  Vec3 worldToScreenPoint(Vec3 world) const;
  Ray screenPointToRay(Vec2 screen) const;
  // True when the screen point lies inside the on-screen part of the viewport.
  bool viewportContains(Vec2 screen) const;
};

}  // namespace fark
