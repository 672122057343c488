// Named triggers driving a small state machine. A scene gives each trigger the state it leads
// to and what entering that state does to the object's looks (at once or over time).
#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/Component.h"

namespace fark {

class Animator : public Behaviour<Animator> {
 public:
  static const char* kindName() { return "Animator"; }
  const char* className() const override { return "Animator"; }

  struct Transition {
    std::string state;
    std::function<void(Animator&)> enter;  // may start tweens; may be empty
  };
  void addTrigger(const std::string& trigger, Transition t) { transitions_[trigger] = std::move(t); }
  // An unknown trigger is ignored, as animators ignore triggers they have no transition for.
  void setTrigger(const std::string& trigger);
  const std::string& state() const { return state_; }
  const std::string& lastTrigger() const { return lastTrigger_; }
  void setState(std::string s) { state_ = std::move(s); }

 private:
  std::map<std::string, Transition> transitions_;
  std::string state_, lastTrigger_;
};

}  // namespace fark
