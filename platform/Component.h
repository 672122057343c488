// The base of every script and engine component attached to a GameObject, with its lifecycle
// hooks, its stepped routines and its delayed calls.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace fark {

class Engine;
class GameObject;
class CloneMap;

class Component : public Destroyable, public std::enable_shared_from_this<Component> {
 public:
  static const char* kindName() { return "component"; }
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;

  // Own enabled flag; a component runs while it is enabled and its object is active.
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  // --- lifecycle hooks (all optional) ----------------------------------------------------
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onFirstFrame() {}
  virtual void onFrame() {}
  virtual void onFocusChanged(bool /*focused*/) {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // --- stepped routines ------------------------------------------------------------------
  // Runs the routine to its first wait at once; it ends when it returns or when this component
  // is disabled or destroyed. Pass arguments by value: a routine outlives the caller's frame.
  RoutineId startRoutine(Routine routine, const char* name = "routine");
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // --- delayed calls ---------------------------------------------------------------------
  // Calls fn after `seconds` of game time, unless this component is destroyed first.
  void invoke(std::function<void()> fn, double seconds, std::string name = "call");

  // --- copying ---------------------------------------------------------------------------
  // Copying a template copies its components; Behaviour<T> provides this.
  virtual std::shared_ptr<Component> clone() const = 0;
  // After a copy, references into the template's own tree are pointed at the copy's tree.
  virtual void remap(const CloneMap&) {}

  std::shared_ptr<Component> sharedSelf() { return shared_from_this(); }
  // For log lines: the object name and the component's class.
  std::string describe() const;
  virtual const char* className() const { return "Component"; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;      // onCreate has run
  bool enabledFired_ = false; // onEnable has run without a matching onDisable
  bool started_ = false;      // onFirstFrame has run
};

// Scripts derive from Behaviour<Self> so that copies of templates copy them with their fields.
template <class Self>
class Behaviour : public Component {
 public:
  std::shared_ptr<Component> clone() const override {
    return std::make_shared<Self>(static_cast<const Self&>(*this));
  }
};

}  // namespace fark
