/*
 * Converts between screen pixels and world units for orthographic cameras and intersects rays with
 * planes. The conversions start from pixelRect, which is not clipped, so a viewport hanging past
 * the screen edge keeps its scale; only the whole-pixel sizes and viewportContains cut it to the
 * screen.
 */
#include "platform/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace fark {

bool Plane::raycast(const Ray& ray, float& distance) const {
  float denom = normal.x * ray.direction.x + normal.y * ray.direction.y + normal.z * ray.direction.z;
  Vec3 d = point - ray.origin;
  float num = normal.x * d.x + normal.y * d.y + normal.z * d.z;
  // A ray parallel to the plane would divide by zero.
  if (std::fabs(denom) < 1e-12f) {
    distance = 0;
    return false;
  }
  distance = num / denom;
  // A plane behind the origin also returns false, though distance then holds the negative value.
  return distance >= 0;
}

Rect Camera::pixelRect() const {
  float W = static_cast<float>(engine().screenWidth()), H = static_cast<float>(engine().screenHeight());
  return {viewport.x * W, viewport.y * H, viewport.w * W, viewport.h * H};
}

int Camera::pixelHeight() const {
  float H = static_cast<float>(engine().screenHeight());
  float top = std::min(viewport.y + viewport.h, 1.f), bottom = std::max(viewport.y, 0.f);
  // A viewport entirely off the screen gives a negative difference, which becomes 0.
  return std::max(0, static_cast<int>(std::lround((top - bottom) * H)));
}

int Camera::pixelWidth() const {
  float W = static_cast<float>(engine().screenWidth());
  float right = std::min(viewport.x + viewport.w, 1.f), left = std::max(viewport.x, 0.f);
  return std::max(0, static_cast<int>(std::lround((right - left) * W)));
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.h == 0 ? 1.f : r.w / r.h;
}

// Maps the viewport to -1..1 around the camera: with size 5 and a full 1080 by 1920 viewport, the
// top right corner lies 2.8125 right of and 5 above the centre.
Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  Rect r = pixelRect();
  Vec3 c = gameObject().position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  float nx = r.w == 0 ? 0 : (screen.x - r.x) / r.w;  // 0..1 across the viewport
  float ny = r.h == 0 ? 0 : (screen.y - r.y) / r.h;
  return {c.x + (nx * 2 - 1) * halfW, c.y + (ny * 2 - 1) * halfH, c.z + screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  Rect r = pixelRect();
  Vec3 c = gameObject().position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  float nx = halfW == 0 ? 0 : ((world.x - c.x) / halfW + 1) / 2;
  float ny = halfH == 0 ? 0 : ((world.y - c.y) / halfH + 1) / 2;
  return {r.x + nx * r.w, r.y + ny * r.h, world.z - c.z};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
  return Ray{screenToWorldPoint({screen.x, screen.y, 0}), {0, 0, 1}};
}

bool Camera::viewportContains(Vec2 s) const {
  Rect r = pixelRect();
  float W = static_cast<float>(engine().screenWidth()), H = static_cast<float>(engine().screenHeight());
  // Lower and left edges count as inside, upper and right ones do not.
  return s.x >= std::max(r.x, 0.f) && s.x < std::min(r.x + r.w, W) && s.y >= std::max(r.y, 0.f) &&
         s.y < std::min(r.y + r.h, H);
}

}  // namespace fark
