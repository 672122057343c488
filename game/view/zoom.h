// Magnifies both picture cameras together, by a two-finger pinch or the mouse wheel, so the two
// pictures always show the same region at the same magnification.
#pragma once
#include <vector>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fark::game {

class zoom : public Behaviour<zoom> {
 public:
  static const char* kindName() { return "zoom"; }
  const char* className() const override { return "zoom"; }

  // Entry 0 and entry 1 are zoomed together; entry 0's size sets the camera objects' scale.
  std::vector<Ref<Camera>> cameras;
  static Ref<zoom> instance;
  float zoommax = 10;
  float zoommin = 5;
  // Entry 0 is shown when the zoom comes on (the level's first hint of what to do).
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
