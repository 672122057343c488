/*
 * Evaluates an ease either by a closed formula picked by its kind or through a keyframed curve. A
 * curve sorts its keys once when built, and evaluate relies on that order for its binary search,
 * holding the end values outside the key range.
 */
#include "platform/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fark {

float easeOutQuad(float t) { return -t * (t - 2); }
float easeInQuad(float t) { return t * t; }
// Shifting t to -1..0 makes the cubic start at 0 and end at 1; halfway it already gives about
// 1.088.
float easeOutBack(float t) {
  constexpr float s = 1.70158f;
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}
float easeInOutSine(float t) { return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1); }
float easeInSine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }

float Ease::apply(float t) const {
  switch (kind) {
    case EaseKind::OutQuad: return easeOutQuad(t);
    case EaseKind::OutBack: return easeOutBack(t);
    case EaseKind::InOutSine: return easeInOutSine(t);
    case EaseKind::InSine: return easeInSine(t);
    case EaseKind::InQuad: return easeInQuad(t);
    case EaseKind::Linear: return t;
    case EaseKind::CurveEase: return curve ? curve->evaluate(t) : t;
  }
  return t;
}

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
  std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::linear() { return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

Curve Curve::easeInOut() { return Curve({{0, 0, 0, 0}, {0.7f, 1.06f, 0.6f, 0.6f}, {1, 1, 0, 0}}); }

float Curve::evaluate(float t) const {
  if (keys_.empty()) return t;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The two checks above leave t strictly inside the key range, so hi is neither the first key nor
  // the end, and hi - 1 exists.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
  const Key& b = *hi;
  const Key& a = *(hi - 1);
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  float u = (t - a.time) / dt;
  float u2 = u * u, u3 = u2 * u;
  // Cubic Hermite between the two keys, tangents scaled by the segment length.
  float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  // For easeInOut() at t = 0.35, u is 0.5: the values give 0.53 and the incoming tangent takes off
  // 0.0525, leaving 0.4775.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace fark
