// Stepped routines: C++20 coroutines resumed by the frame loop.
//
//   Routine Clock::countdown() {
//     while (true) { co_await seconds(1); tick(); }
//   }
//
// A routine is owned by the component that started it and is destroyed (never resumed again)
// when that component is disabled or destroyed. Waits are read against clocks sampled once a
// frame in integer microseconds, so a wait ends on the same frame on every run.
#pragma once
#include "platform/Coroutine.h"
#include <cstdint>
#include <exception>
#include <utility>

namespace fark {

using RoutineId = std::uint64_t;

enum class WaitKind { None, EndOfFrame, NextFrame, GameTime, RealTime };

struct Wait {
  WaitKind kind = WaitKind::None;
  std::int64_t untilUs = 0;  // GameTime / RealTime: resume once the clock reaches this
  std::int64_t frame = 0;    // NextFrame / EndOfFrame: the frame the wait was made in
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

// The awaitables. Each only records what it waits for; the routine runner decides when to resume.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

// Until the end of the current frame (after drawing).
WaitAwaiter endOfFrame();
// Until the next frame's routine step.
WaitAwaiter nextFrame();
// For `s` seconds of game time.
WaitAwaiter seconds(double s);
// For `s` seconds of real time (unaffected by the time scale).
WaitAwaiter realSeconds(double s);

}  // namespace fark
