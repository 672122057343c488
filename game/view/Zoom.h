// Magnifies both picture cameras together, by a two-finger pinch or the mouse wheel, so the two
// pictures always show the same region at the same magnification.
#pragma once
#include <vector>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fark::game {

class Zoom : public Behaviour<Zoom> {
 public:
  static const char* kindName() { return "Zoom"; }
  const char* className() const override { return "Zoom"; }

  // Entry 0 and entry 1 are zoomed together; entry 0's size sets the camera objects' scale.
  std::vector<Ref<Camera>> cameras;
  static Ref<Zoom> instance;
  float maxSize = 10;
  float minSize = 5;
  // Entry 0 is shown when the Zoom comes on (the level's first hint of what to do).
  std::vector<Ref<GameObject>> zoomHints;

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;

  // A positive increment magnifies.
  void zoomCamera(float increment);
  // Back to the size that shows the whole picture; the next frame clamps it into the limits.
  void resetZoom();
};

}  // namespace fark::game
