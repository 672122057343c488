// Pans both picture cameras by the same offset while the pointer is held and dragged, so the
// point that was under the finger when it went down stays under it.
#pragma once
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace fark::game {

class DragPan : public Behaviour<DragPan> {
 public:
  static const char* kindName() { return "DragPan"; }
  const char* className() const override { return "DragPan"; }

  Vec3 touchStart;
  // Its position is held inside the bounds, and the pointer is projected through it.
  Ref<Camera> cam1;
  // Follows cam1 by the same offset, so the two pictures stay aligned.
  Ref<Camera> cam2;
  float groundZ = 0;
  // Where cam1 may stand, set on the first frame.
  static Vec2 min;
  static Vec2 max;

  void onFirstFrame() override;
  void onFrame() override;

  // The world point under the pointer on the plane z = `z`, seen through cam1.
  Vec3 worldPointUnderPointer(float z);
};

}  // namespace fark::game
