// Sizes a background UI rect to the screen on its first frame: the 1080x1920 design size on
// landscape-like screens, the screen itself otherwise.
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
