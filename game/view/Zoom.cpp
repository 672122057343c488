#include "game/view/Zoom.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace fark::game {

Ref<Zoom> Zoom::instance;

namespace {
// The size that shows the whole picture, and at which the camera objects keep scale 1.
constexpr float kResetSize = 5;
}  // namespace

void Zoom::onCreate() { instance = this; }

void Zoom::onEnable() {
  if (!zoomHints.empty()) zoomHints[0]->setActive(true);
}

void Zoom::onFrame() {
  Input& in = engine().input();
  if (in.touchCount() == 2) {
    const Touch& t0 = in.touch(0);
    const Touch& t1 = in.touch(1);
    float before = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).length();
    float now = (t0.position - t1.position).length();
    zoomCamera((now - before) * 0.01f);
  }
  // Also without input: this keeps both sizes inside the limits after a reset.
  zoomCamera(in.axis("Mouse ScrollWheel"));
}

void Zoom::zoomCamera(float increment) {
  Camera& first = *cameras.at(0);
  Camera& second = *cameras.at(1);
  // Fingers at the ends of the float range give an infinite or NaN step, and a NaN size
  // passes every clamp: both pictures would vanish for the rest of the level.
  if (!std::isfinite(increment)) increment = 0;
  for (Camera* c : {&first, &second})
    if (!std::isfinite(c->orthographicSize)) c->orthographicSize = kResetSize;
  first.orthographicSize = std::clamp(first.orthographicSize - increment, minSize, maxSize);
  second.orthographicSize = std::clamp(second.orthographicSize - increment, minSize, maxSize);
  float s = (kResetSize - first.orthographicSize) / 10 * 2 + 1;
  first.gameObject().setLocalScale({s, s, 0});
  second.gameObject().setLocalScale({s, s, 0});
}

void Zoom::resetZoom() {
  cameras.at(0)->orthographicSize = kResetSize;
  cameras.at(1)->orthographicSize = kResetSize;
}

}  // namespace fark::game
