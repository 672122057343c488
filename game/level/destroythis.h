// Removes its own object at the first touch on the screen, or when told to.
#pragma once
#include "platform/Component.h"

namespace fark::game {

class destroythis : public Behaviour<destroythis> {
 public:
  static const char* kindName() { return "destroythis"; }
  const char* className() const override { return "destroythis"; }

  void onFrame() override;
  void destroyy();
};

}  // namespace fark::game
