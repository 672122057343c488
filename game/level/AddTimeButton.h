// Thirty more seconds on the clock, shown at its next display step.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace fark::game {

class LevelClock;

class AddTimeButton : public Behaviour<AddTimeButton> {
 public:
  static const char* kindName() { return "AddTimeButton"; }
  const char* className() const override { return "AddTimeButton"; }

  Ref<LevelClock> clock;

  void addTime();
};

}  // namespace fark::game
