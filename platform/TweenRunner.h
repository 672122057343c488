// Advances every live tween once a frame in game time.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Easing.h"
#include "platform/Tween.h"

namespace fark {

class Engine;
class Destroyable;

class TweenRunner {
 public:
  struct Def {
    std::weak_ptr<const Destroyable> target;  // the tween stops when this dies
    const void* key = nullptr;                  // the object whose properties it changes
    double duration = 0;
    Ease ease;
    // Given the eased fraction (and the raw one), writes the property.
    std::function<void(float eased, float raw)> apply;
  };
  explicit TweenRunner(Engine& engine) : engine_(engine) {}
  TweenId add(Def def);
  void kill(TweenId id);
  void killAll(const void* key);
  // True while a tween changes this object's properties.
  bool isTweening(const void* key) const;
  void onComplete(TweenId id, std::function<void()> fn);
  void step();
  std::size_t count() const { return tweens_.size(); }

 private:
  struct Live {
    TweenId id;
    Def def;
    std::int64_t startUs;
    std::function<void()> done;
    bool dead = false;
  };
  Engine& engine_;
  std::vector<Live> tweens_;
  TweenId next_ = 1;
};

}  // namespace fark
