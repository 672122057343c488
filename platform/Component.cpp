/*
 * Passes a component's requests on to its engine. An enable change fires its hook at once if the
 * object is active in a live scene, routines go to the engine's runner with this component as
 * owner, and delayed calls join the engine's queue.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RoutineRunner.h"
#include "platform/Scene.h"

namespace fark {

// A component without an owner falls back to the thread's current engine, which throws when there
// is none.
Engine& Component::engine() const { return owner_ ? owner_->engine() : Engine::current(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!owner_ || !owner_->scene() || !owner_->scene()->live() || !owner_->activeInHierarchy()) return;
  if (on)
    engine().fireEnable(*this);
  else
    engine().fireDisable(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !isDestroyed() && owner_ && owner_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine, const char* name) {
  return engine().routines().start(*this, std::move(routine), name);
}

void Component::stopRoutine(RoutineId id) { engine().routines().stop(id); }

void Component::stopAllRoutines() { engine().routines().stopAll(*this); }

void Component::invoke(std::function<void()> fn, double secondsFromNow, std::string name) {
  Engine& e = engine();
  // Adding 0.5 before the cast rounds to the nearest microsecond: 0.25 s puts the call 250000
  // after the current game time.
  e.delayed_.push_back(Engine::Delayed{weak_from_this(), e.gameMicros() + static_cast<std::int64_t>(secondsFromNow * 1e6 + 0.5),
                                       e.delayedSeq_++, std::move(name), std::move(fn)});
}

std::string Component::describe() const {
  return std::string(className()) + " on \"" + (owner_ ? owner_->name() : std::string("?")) + "\"";
}

}  // namespace fark
