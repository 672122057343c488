// Typed events: one part says what happened, the others listen, and neither knows the other.
//
// publish() only queues; the engine delivers the queue once a frame, at one known point (after
// the routines, before the tweens: see Engine.h), so a listener never runs in the middle of the
// publisher's own work and may change the world freely. The order is fixed: events in the order
// they were published, and each event to its listeners in the order they subscribed. An event
// published while the queue is being delivered joins the end of the same delivery.
//
// Outside a frame (a test or a tool calling game code between frames) there is no later point
// to wait for: while the channel is not held, what is published is delivered at once. The
// engine holds it for the length of every frame.
//
// A subscription ends with its owner: either the component it was bound to (it hears nothing
// once that component is destroyed, even while its memory lingers to the end of the frame), or
// the Subscription handle it returned. One that ends mid-delivery hears nothing more, not even
// the rest of the event in hand; one that begins mid-delivery hears only what is published
// after it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace fark {

class Component;

class Subscription {
 public:
  Subscription() = default;
  ~Subscription() { end(); }
  Subscription(Subscription&& other) noexcept : slot_(std::move(other.slot_)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      end();
      slot_ = std::move(other.slot_);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  void end();
  bool active() const;

  struct Slot;

 private:
  friend class EventChannel;
  explicit Subscription(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}
  std::shared_ptr<Slot> slot_;
};

class EventChannel {
 public:
  EventChannel();
  ~EventChannel();
  EventChannel(const EventChannel&) = delete;
  EventChannel& operator=(const EventChannel&) = delete;

  template <class Event>
  void publish(Event event) {
    queue_.push_back(Queued{std::type_index(typeid(Event)), next_++, std::make_shared<Event>(std::move(event))});
    if (!held_) deliver();
  }
  // While held, events wait for deliver(); released, each is delivered as it is published.
  void hold(bool on) { held_ = on; }
  bool held() const { return held_; }

  // Heard until `owner` is destroyed.
  template <class Event>
  void subscribe(const Component& owner, std::function<void(const Event&)> listener) {
    add(std::type_index(typeid(Event)), wrap<Event>(std::move(listener)), &owner);
  }
  // Heard until the handle is ended or destroyed.
  template <class Event>
  [[nodiscard]] Subscription subscribe(std::function<void(const Event&)> listener) {
    return Subscription(add(std::type_index(typeid(Event)), wrap<Event>(std::move(listener)), nullptr));
  }

  // Delivers everything queued, and what the listeners publish meanwhile. A listener that
  // fails is reported through `onFailure` (the engine logs it) and the others still hear.
  void deliver();
  std::size_t pending() const { return queue_.size(); }
  // At most this many events in one delivery; the rest wait for the next.
  static constexpr std::size_t kMostInOneDelivery = 10000;
  // How a failing listener is reported; by default the failure is rethrown after the delivery.
  std::function<void(const char* what)> onFailure;
  // Forgets every queued event (the engine going down, a test starting afresh).
  void clear() { queue_.clear(); }

  using Erased = std::function<void(const void*)>;

 private:
  struct Queued {
    std::type_index type;
    std::uint64_t seq;
    std::shared_ptr<const void> payload;
  };
  template <class Event>
  static Erased wrap(std::function<void(const Event&)> listener) {
    return [fn = std::move(listener)](const void* e) { fn(*static_cast<const Event*>(e)); };
  }
  std::shared_ptr<Subscription::Slot> add(std::type_index type, Erased fn, const Component* owner);

  std::vector<Queued> queue_;
  std::vector<std::shared_ptr<Subscription::Slot>> slots_;
  std::uint64_t next_ = 1;
  bool delivering_ = false;
  bool held_ = false;
};

}  // namespace fark
