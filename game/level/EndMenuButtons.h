// End-menu buttons: they reach the level's counter through its tag at every press, so they
// work whichever level object the scene holds.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace fark::game {

class DifferenceCounter;

class EndMenuButtons : public Behaviour<EndMenuButtons> {
 public:
  static const char* kindName() { return "EndMenuButtons"; }
  const char* className() const override { return "EndMenuButtons"; }

  Ref<DifferenceCounter> levelCounter;

  void restart(bool isResume);
  void goToNextLevel();
};

}  // namespace fark::game
