// The headless clock: a fixed step (1/60 s by default) in integer microseconds. Steps are
// rounded from the exact running total, so 60 steps of 1/60 s make exactly one second.
#pragma once
#include <cmath>
#include <cstdint>

namespace fark {

class FixedStep {
 public:
  explicit FixedStep(double stepSeconds = 1.0 / 60) : step_(stepSeconds) {}
  // Microseconds to advance for the next frame.
  std::int64_t next() {
    ++n_;
    std::int64_t total = static_cast<std::int64_t>(std::llround(static_cast<double>(n_) * step_ * 1e6));
    std::int64_t dt = total - done_;
    done_ = total;
    return dt;
  }
  double seconds() const { return static_cast<double>(done_) / 1e6; }
  std::int64_t frames() const { return n_; }
  double step() const { return step_; }

 private:
  double step_;
  std::int64_t n_ = 0, done_ = 0;
};

}  // namespace fark
