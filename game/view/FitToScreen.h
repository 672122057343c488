// Sizes a background UI rect to the screen on its first frame, centred; its picture covers the
// rect at its own proportions (cut to fit, never stretched), on every screen shape.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fark::game {

class FitToScreen : public Behaviour<FitToScreen> {
 public:
  static const char* kindName() { return "FitToScreen"; }
  const char* className() const override { return "FitToScreen"; }

  FitToScreen();
  FitToScreen(const FitToScreen&) = default;

  float width = 0, height = 0;  // the screen when the component was made
  bool isBackground = false;    // only a background is sized
  Ref<GameObject> rect;

  void onFirstFrame() override;
};

}  // namespace fark::game
