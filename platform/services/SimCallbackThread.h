// The simulated networks' own thread. Real ad networks call back from threads of their own and
// the game only ever sees those calls through Engine::post; the simulation does the same. Each
// handoff waits until the worker has queued the call, so a callback reaches the frame loop on
// the same frame in every run.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace fark {

class Engine;

class SimCallbackThread {
 public:
  explicit SimCallbackThread(Engine& engine);
  ~SimCallbackThread();
  SimCallbackThread(const SimCallbackThread&) = delete;
  SimCallbackThread& operator=(const SimCallbackThread&) = delete;

  // The worker posts fn to the frame loop; returns once it is queued there.
  void deliver(std::function<void()> fn);
  // How many callbacks went through the worker (tests check that they did).
  long delivered() const;

 private:
  struct Job {
    std::function<void()> fn;
    std::promise<void> queued;
  };
  void run();

  Engine& engine_;
  mutable std::mutex mu_;
  std::condition_variable cv_;
  std::deque<Job> jobs_;
  bool stop_ = false;
  long delivered_ = 0;
  std::thread thread_;
};

}  // namespace fark
