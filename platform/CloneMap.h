// While a template is copied, maps each object and component of the template's tree to its
// copy, so references a script keeps into its own tree point into the copy's tree instead.
#pragma once
#include <type_traits>
#include <unordered_map>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fark {

class CloneMap {
 public:
  std::unordered_map<const GameObject*, GameObject*> objects;
  std::unordered_map<const Component*, Component*> components;

  template <class T>
  void operator()(Ref<T>& ref) const {
    T* old = ref.tryGet();
    if (!old) return;
    if constexpr (std::is_base_of_v<GameObject, T>) {
      if (auto it = objects.find(old); it != objects.end()) ref = Ref<T>(static_cast<T*>(it->second));
    } else {
      if (auto it = components.find(old); it != components.end()) ref = Ref<T>(static_cast<T*>(it->second));
    }
  }
  template <class T>
  void operator()(std::vector<Ref<T>>& refs) const {
    for (auto& r : refs) (*this)(r);
  }
};

}  // namespace fark
