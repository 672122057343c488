// Easing curves: map the elapsed fraction of a tween (0..1) to the fraction of the way covered.
#pragma once
#include <memory>
#include <vector>

namespace fark {

// A keyframed curve as drawn in a scene: Hermite segments between keys with tangents.
class Curve {
 public:
  struct Key {
    float time, value, inTangent = 0, outTangent = 0;
  };
  Curve() = default;
  explicit Curve(std::vector<Key> keys);
  // A straight line from (0, 0) to (1, 1).
  static Curve linear();
  // Starts slow, overshoots a little and settles: the look of a button sliding into place.
  static Curve easeInOut();
  float evaluate(float t) const;
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Key> keys_;
};

enum class EaseKind { OutQuad, OutBack, InOutSine, InSine, InQuad, Linear, CurveEase };

struct Ease {
  EaseKind kind = EaseKind::OutQuad;  // the tween library's default
  std::shared_ptr<const Curve> curve;  // for CurveEase
  Ease() = default;
  Ease(EaseKind k) : kind(k) {}
  Ease(const Curve& c) : kind(EaseKind::CurveEase), curve(std::make_shared<Curve>(c)) {}
  float apply(float t) const;
};

float easeOutQuad(float t);
float easeInQuad(float t);
float easeOutBack(float t);  // overshoot 1.70158: peaks about 10 % past the target
float easeInOutSine(float t);
float easeInSine(float t);

}  // namespace fark
