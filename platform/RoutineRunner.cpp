/*
 * Owns the coroutine frames and decides when each runs. A routine runs to its first wait inside
 * start, then the two step passes resume it whenever due finds its wait over. Stopping, failing
 * and finishing just mark an entry dead; sweep destroys it once no resume is in progress, so a
 * routine may stop itself or others from its own body.
 */
#include "platform/RoutineRunner.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace fark {

RoutineRunner::~RoutineRunner() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
}

RoutineId RoutineRunner::start(Component& owner, Routine routine, const char* name) {
  auto h = routine.release();
  if (!h) return 0;
  auto entry = std::make_unique<Entry>(Entry{nextId_++, h, owner.weak_from_this(), &owner, name});
  // The entry lives on the heap, so this reference survives a nested start that grows entries_.
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  if (!owner.isActiveAndEnabled()) {
    e.dead = true;  // a disabled component cannot start routines, as in every engine we know
  } else {
    resume(e);  // run to the first wait at once
  }
  // Copied first, because sweep may free the entry.
  RoutineId id = e.id;
  sweep();
  return id;
}

void RoutineRunner::stop(RoutineId id) {
  for (auto& e : entries_)
    if (e->id == id) e->dead = true;
  sweep();
}

void RoutineRunner::stopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->ownerRaw == &owner) e->dead = true;
  sweep();
}

bool RoutineRunner::due(const Entry& e, bool endOfFrame) const {
  const Wait& w = e.handle.promise().wait;
  if (endOfFrame) return w.kind == WaitKind::EndOfFrame && w.frame <= engine_.frameCount();
  switch (w.kind) {
    case WaitKind::NextFrame: return engine_.frameCount() > w.frame;
    // A wait of zero seconds still skips to a later frame. With seconds(0.5) made at 2000000 in
    // frame 10, it ends in the first frame after 10 whose clock reads 2500000 or more.
    case WaitKind::GameTime: return engine_.gameMicros() >= w.untilUs && engine_.frameCount() > w.frame;
    case WaitKind::RealTime: return engine_.realMicros() >= w.untilUs && engine_.frameCount() > w.frame;
    default: return false;
  }
}

void RoutineRunner::resume(Entry& e) {
  auto owner = e.owner.lock();
  if (!owner || owner->isDestroyed() || !owner->isActiveAndEnabled()) {
    e.dead = true;
    return;
  }
  e.running = true;
  ++depth_;
  // Cleared before resuming, since the routine records its next wait during the resume.
  e.handle.promise().wait = Wait{};
  e.handle.resume();
  --depth_;
  e.running = false;
  if (auto err = e.handle.promise().error) {
    e.handle.promise().error = nullptr;
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& ex) {
      log::error(owner->describe() + ": routine " + e.name + " failed: " + ex.what());
    } catch (...) {
      log::error(owner->describe() + ": routine " + e.name + " failed");
    }
    e.dead = true;
  } else if (e.handle.done()) {
    e.dead = true;
  }
}

void RoutineRunner::stepTimed() {
  // Routines started during this pass wait for their own first wait to end; the pass only
  // looks at the ones that were there when it began.
  std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (!e.dead && !e.running && due(e, false)) resume(e);
  }
  sweep();
}

void RoutineRunner::stepEndOfFrame() {
  // The fixed count matters here: a routine started in this pass that awaits endOfFrame carries
  // the current frame number and would already be due.
  std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (!e.dead && !e.running && due(e, true)) resume(e);
  }
  sweep();
}

void RoutineRunner::sweep() {
  // A start or stop made inside a routine arrives here with depth_ above 0 and leaves the cleanup
  // to the outer call.
  if (depth_ > 0) return;
  auto it = std::remove_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) {
    if (!e->dead || e->running) return false;
    if (e->handle) e->handle.destroy();
    return true;
  });
  entries_.erase(it, entries_.end());
}

std::size_t RoutineRunner::count() const {
  return std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->dead; });
}

}  // namespace fark
