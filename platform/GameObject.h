// The object tree: names, tags, layers, activity, transform, UI rect, components.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"

namespace fark {

class Component;
class Engine;
class Scene;

class GameObject : public Destroyable, public std::enable_shared_from_this<GameObject> {
 public:
  static const char* kindName() { return "object"; }
  explicit GameObject(std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // --- identity -------------------------------------------------------------------------
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }
  // When set, every change of activity is written to the trace (named menus, popups, buttons).
  void setTraceActive(bool on) { traceActive_ = on; }

  // --- activity -------------------------------------------------------------------------
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Enabling and disabling follow the hierarchy: components below fire onEnable/onDisable and
  // their routines stop when they go inactive.
  void setActive(bool on);

  // --- tree ----------------------------------------------------------------------------
  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  // Throws MissingObject when there is no such child: lookups by index fail like any lookup.
  GameObject& child(int index) const;
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  // Re-parent; keepWorld keeps the world position and scale the object has now.
  void setParent(GameObject* newParent, bool keepWorld = true);
  int siblingIndex() const;
  Scene* scene() const { return scene_; }
  Engine& engine() const;
  // Finds a descendant by name (depth first), or nullptr.
  GameObject* findChild(const std::string& name) const;

  // --- transform -----------------------------------------------------------------------
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 position() const;  // world
  void setPosition(Vec3 world);
  Vec3 lossyScale() const;  // world scale

  // --- UI rect (size in the parent's units; the local position is the rect's centre) ----
  bool hasRect() const { return hasRect_; }
  Vec2 size() const { return size_; }
  void setSize(Vec2 s) {
    size_ = s;
    hasRect_ = true;
  }

  // --- components ----------------------------------------------------------------------
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(c);
    return ref;
  }
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !isComponentGone(*c)) return t;
    return nullptr;
  }
  // Like get(), but a missing component is a failed lookup.
  template <class T>
  T& require() const {
    if (auto* t = get<T>()) return *t;
    throw MissingObject("no " + std::string(T::kindName()) + " on \"" + name_ + "\"");
  }
  template <class T>
  T* getInChildren() const {
    if (auto* t = get<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->getInChildren<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
  std::shared_ptr<GameObject> sharedSelf() { return shared_from_this(); }

 private:
  friend class Engine;
  friend class Scene;
  friend class ObjectTree;
  void attach(std::shared_ptr<Component> c);
  static bool isComponentGone(const Component& c);
  void setHierarchyActive(bool wasActive);
  void traceActivity() const;

  std::string name_, tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool traceActive_ = false;
  bool hasRect_ = false;
  bool dontDestroyOnLoad_ = false;
  Vec3 localPosition_{};
  Vec3 localScale_{1, 1, 1};
  Vec2 size_{};
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace fark
