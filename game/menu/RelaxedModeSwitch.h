// The settings switch of the relaxed game: no clock and no cost for a wrong tap, one star a
// win. The stored setting is the truth, shown whenever the panel opens.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Animator.h"

namespace fark::game {

class RelaxedModeSwitch : public Behaviour<RelaxedModeSwitch> {
 public:
  static const char* kindName() { return "RelaxedModeSwitch"; }
  const char* className() const override { return "RelaxedModeSwitch"; }

  Ref<Animator> look;  // the switch's looks: "Selected"/"Disabled", at once "hemenAc"/"hemenKapa"

  void onEnable() override;
  void toggle();
};

}  // namespace fark::game
