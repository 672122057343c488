/*
 * Turns a trigger into a state change and runs its enter action.
 */
#include "platform/ui/Animator.h"

#include "platform/Engine.h"
#include "platform/Trace.h"

namespace fark {

void Animator::setTrigger(const std::string& trigger) {
  lastTrigger_ = trigger;
  if (Trace::get().enabled()) Trace::get().event("animator", {{"object", gameObject().name()}, {"trigger", trigger}});
  auto it = transitions_.find(trigger);
  if (it == transitions_.end()) return;
  // Stored before enter runs, so the action sees the new state.
  state_ = it->second.state;
  if (it->second.enter) it->second.enter(*this);
}

}  // namespace fark
