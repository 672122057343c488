/*
 * Drives the switch's animator from the stored setting: onEnable() shows the stored value, and
 * toggle() stores the opposite before triggering its look.
 */
#include "game/menu/RelaxedModeSwitch.h"

#include "game/progress/LevelProgress.h"
#include "platform/Engine.h"

namespace fark::game {

void RelaxedModeSwitch::onEnable() {
  if (Animator* a = look.tryGet()) a->setTrigger(LevelProgress(engine().prefs()).relaxed() ? "hemenAc" : "hemenKapa");
}

void RelaxedModeSwitch::toggle() {
  LevelProgress progress(engine().prefs());
  const bool on = !progress.relaxed();
  progress.setRelaxed(on);
  look->setTrigger(on ? "Selected" : "Disabled");
}

}  // namespace fark::game
