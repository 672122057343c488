#include "platform/services/SimCallbackThread.h"

#include "platform/Engine.h"

namespace fark {

#if FARK_SINGLE_THREAD
// No threads: the call is queued on the frame loop straight away, which is all the game sees of
// the worker anyway.
SimCallbackThread::SimCallbackThread(Engine& engine) : engine_(engine) {}

SimCallbackThread::~SimCallbackThread() = default;

void SimCallbackThread::deliver(std::function<void()> fn) {
  ++delivered_;
  engine_.post(std::move(fn));
}

long SimCallbackThread::delivered() const { return delivered_; }

void SimCallbackThread::run() {}
#else
SimCallbackThread::SimCallbackThread(Engine& engine) : engine_(engine), thread_([this] { run(); }) {}

SimCallbackThread::~SimCallbackThread() {
  {
    std::lock_guard lock(mu_);
    stop_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

void SimCallbackThread::deliver(std::function<void()> fn) {
  std::future<void> queued;
  {
    std::lock_guard lock(mu_);
    if (stop_) return;
    jobs_.push_back(Job{std::move(fn), {}});
    queued = jobs_.back().queued.get_future();
  }
  cv_.notify_one();
  queued.wait();
}

long SimCallbackThread::delivered() const {
  std::lock_guard lock(mu_);
  return delivered_;
}

void SimCallbackThread::run() {
  std::unique_lock lock(mu_);
  while (true) {
    cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping with nothing left to hand over
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    ++delivered_;
    lock.unlock();
    engine_.post(std::move(job.fn));
    job.queued.set_value();
    lock.lock();
  }
}

#endif

}  // namespace fark
