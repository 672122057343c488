// Removes its own object at the first touch on the screen, or when told to.
#pragma once
#include "platform/Component.h"

namespace fark::game {

class RemoveOnTouch : public Behaviour<RemoveOnTouch> {
 public:
  static const char* kindName() { return "RemoveOnTouch"; }
  const char* className() const override { return "RemoveOnTouch"; }

  void onFrame() override;
  void remove();
};

}  // namespace fark::game
