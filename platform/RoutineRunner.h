// Keeps every live routine with its owner and resumes each when its wait is over.
#pragma once
#include <memory>
#include <vector>

#include "platform/Routine.h"

namespace fark {

class Component;
class Engine;

class RoutineRunner {
 public:
  explicit RoutineRunner(Engine& engine) : engine_(engine) {}
  ~RoutineRunner();

  RoutineId start(Component& owner, Routine routine, const char* name);
  void stop(RoutineId id);
  void stopAll(const Component& owner);
  // Resumes routines waiting on frames and game or real seconds.
  void stepTimed();
  // Resumes routines waiting on the end of this frame.
  void stepEndOfFrame();
  std::size_t count() const;

 private:
  struct Entry {
    RoutineId id;
    Routine::Handle handle;
    std::weak_ptr<Component> owner;
    const Component* ownerRaw;
    const char* name;
    bool dead = false;
    bool running = false;
  };
  bool due(const Entry& e, bool endOfFrame) const;
  void resume(Entry& e);
  void sweep();

  Engine& engine_;
  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId nextId_ = 1;
  int depth_ = 0;  // resumes in progress; sweeping waits until none are
};

}  // namespace fark
