// Thirty more seconds on the clock, shown at its next display step.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace fark::game {

class TimerCountdown;

class addtime : public Behaviour<addtime> {
 public:
  static const char* kindName() { return "addtime"; }
  const char* className() const override { return "addtime"; }

  Ref<TimerCountdown> tcd;

  void addTime();
};

}  // namespace fark::game
