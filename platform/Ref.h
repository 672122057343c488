// Weak handles to objects and components that may vanish while others still point at them.
// Reading a dead or unset handle throws MissingObject; the engine catches it at every entry
// point into game code, logs one line and goes on, which is the game's failure rule.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

namespace fark {

class MissingObject : public std::runtime_error {
 public:
  explicit MissingObject(const std::string& what) : std::runtime_error(what) {}
};

// Anything a Ref can point at knows whether it has been destroyed, even while memory lingers
// until the end of the frame.
class Destroyable {
 public:
  virtual ~Destroyable() = default;
  bool isDestroyed() const { return destroyed_; }

 protected:
  void markDestroyed() { destroyed_ = true; }

 private:
  bool destroyed_ = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
  Ref(T* p) {
    if (p) ptr_ = std::static_pointer_cast<T>(p->sharedSelf());
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.weak()) {}

  // True while the target exists and has not been destroyed.
  bool alive() const {
    auto p = ptr_.lock();
    return p && !p->isDestroyed();
  }
  explicit operator bool() const { return alive(); }

  T& get() const {
    auto p = ptr_.lock();
    if (!p || p->isDestroyed()) throw MissingObject(std::string("missing ") + T::kindName());
    return *p;
  }
  T* operator->() const { return &get(); }
  T& operator*() const { return get(); }
  // The target or nullptr, for code that tests before it reads.
  T* tryGet() const {
    auto p = ptr_.lock();
    return (p && !p->isDestroyed()) ? p.get() : nullptr;
  }
  void reset() { ptr_.reset(); }
  const std::weak_ptr<T>& weak() const { return ptr_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.tryGet() == b.tryGet(); }

 private:
  std::weak_ptr<T> ptr_;
};

}  // namespace fark
