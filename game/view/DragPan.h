// Pans both picture cameras by the same offset while the pointer is held and dragged, so the
// point that was under the finger when it went down stays under it.
#pragma once
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"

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
  // The upper picture, when the scene gives it: cam1 then never shows past its edges, so with
  // no magnification there is nothing to pan, and a reset of the zoom brings it back whole.
  Ref<SpriteRenderer> picture;
  // Where cam1 may stand, set on the first frame.
  static Vec2 min;
  static Vec2 max;

  void onFirstFrame() override;
  void onFrame() override;

  // The world point under the pointer on the plane z = `z`, seen through cam1.
  Vec3 worldPointUnderPointer(float z);

 private:
  // cam1's position moved, if need be, to where it shows no more than the picture.
  Vec3 insidePicture(Vec3 q) const;
  void moveBoth(Vec3 offset);
};

}  // namespace fark::game
