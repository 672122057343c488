#include "platform/EventChannel.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/Component.h"

namespace fark {

struct Subscription::Slot {
  std::type_index type;
  EventChannel::Erased fn;
  std::weak_ptr<Component> owner;
  bool bound = false;       // bound to an owner component
  bool ended = false;
  std::uint64_t since = 0;  // hears only events published from this number on

  bool hears() const {
    if (ended) return false;
    if (!bound) return true;
    auto o = owner.lock();
    return o && !o->isDestroyed();
  }
};

void Subscription::end() {
  if (slot_) slot_->ended = true;
  slot_.reset();
}

bool Subscription::active() const { return slot_ && !slot_->ended; }

EventChannel::EventChannel() = default;
EventChannel::~EventChannel() = default;

std::shared_ptr<Subscription::Slot> EventChannel::add(std::type_index type, Erased fn, const Component* owner) {
  auto slot = std::make_shared<Subscription::Slot>(Subscription::Slot{type, std::move(fn), {}, owner != nullptr, false, next_});
  if (owner) slot->owner = const_cast<Component*>(owner)->sharedSelf();
  slots_.push_back(slot);
  return slot;
}

void EventChannel::deliver() {
  if (delivering_) return;  // a listener cannot start a second delivery inside the first
  delivering_ = true;
  std::string firstFailure;
  // Index-based: listeners may publish, which grows the queue while it is walked.
  std::size_t i = 0;
  for (; i < queue_.size() && i < kMostInOneDelivery; ++i) {
    Queued event = queue_[i];
    // A copy of the list: a listener may subscribe while it is walked.
    std::vector<std::shared_ptr<Subscription::Slot>> listeners = slots_;
    for (auto& slot : listeners) {
      if (slot->type != event.type || slot->since > event.seq || !slot->hears()) continue;
      try {
        slot->fn(event.payload.get());
      } catch (const std::exception& e) {
        if (onFailure) onFailure(e.what());
        else if (firstFailure.empty()) firstFailure = e.what();
      }
    }
  }
  // Listeners that keep answering each other would never let the frame end: what is left
  // waits for the next delivery.
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(i));
  std::erase_if(slots_, [](const std::shared_ptr<Subscription::Slot>& s) { return !s->hears(); });
  delivering_ = false;
  if (!firstFailure.empty()) throw std::runtime_error("an event listener failed: " + firstFailure);
}

}  // namespace fark
