/*
 * Keeps a tree of objects in which a parent owns its children through shared pointers and children
 * point back with raw ones. World position, scale and activity are not stored but worked out by
 * walking up the parents on each call, so a change to an ancestor shows at once below it. Changes
 * of activity, parent or components reach the engine only while the object's scene is live.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Trace.h"

namespace fark {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return !isDestroyed();
}

void GameObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  // Taken before the flag changes: under an inactive parent the result is false both times, so no
  // enable change fires, though the trace still records the object's own flag.
  bool was = activeInHierarchy();
  activeSelf_ = on;
  traceActivity();
  if (scene_ && scene_->live() && was != activeInHierarchy()) engine().fireEnableChange(*this, !was);
}

void GameObject::traceActivity() const {
  if (traceActive_ && Trace::get().enabled())
    Trace::get().event("active", {{"object", name_}, {"active", activeSelf_}});
}

GameObject& GameObject::child(int index) const {
  if (index < 0 || index >= childCount())
    throw MissingObject("\"" + name_ + "\" has no child " + std::to_string(index));
  return *children_[static_cast<std::size_t>(index)];
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  auto& v = parent_->children_;
  for (std::size_t i = 0; i < v.size(); ++i)
    if (v[i].get() == this) return static_cast<int>(i);
  // Reached only if the parent's list lacks this object; a root gets 0 above, whatever its place
  // among the roots.
  return -1;
}

Engine& GameObject::engine() const {
  if (!scene_) return Engine::current();
  return scene_->engine();
}

GameObject* GameObject::findChild(const std::string& n) const {
  for (auto& c : children_) {
    // A match deep under the first child wins over a direct child later in the list.
    if (c->name_ == n) return c.get();
    if (auto* f = c->findChild(n)) return f;
  }
  return nullptr;
}

Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale_;
  for (const GameObject* p = parent_; p; p = p->parent_) s = Vec3::scale(s, p->localScale_);
  return s;
}

Vec3 GameObject::position() const {
  if (!parent_) return localPosition_;
  // With the parent at x 10 and scale 2, local x 3 gives 16; setPosition inverts this as (16 - 10)
  // / 2 = 3.
  return parent_->position() + Vec3::scale(localPosition_, parent_->lossyScale());
}

namespace {
float safeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

void GameObject::setPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  Vec3 pp = parent_->position();
  Vec3 ps = parent_->lossyScale();
  Vec3 d = world - pp;
  // A parent flattened to scale 0 on an axis keeps the child's own value on that axis.
  localPosition_ = {ps.x == 0 ? localPosition_.x : d.x / ps.x, ps.y == 0 ? localPosition_.y : d.y / ps.y,
                    ps.z == 0 ? localPosition_.z : d.z / ps.z};
}

void GameObject::setParent(GameObject* np, bool keepWorld) {
  if (np == parent_) return;
  // Runs before anything is changed, so a refused move leaves the tree as it was.
  for (GameObject* a = np; a; a = a->parent_)
    if (a == this) throw std::logic_error("cannot parent \"" + name_ + "\" under its own child");
  Vec3 wp = position();
  Vec3 ws = lossyScale();
  bool was = activeInHierarchy();
  // The list erased from below may hold the last owning pointer; this one keeps the object alive
  // until its new list has it.
  std::shared_ptr<GameObject> self = shared_from_this();
  if (parent_) {
    std::erase_if(parent_->children_, [this](auto& c) { return c.get() == this; });
  } else if (scene_) {
    std::erase_if(scene_->roots_, [this](auto& c) { return c.get() == this; });
  }
  parent_ = np;
  Scene* target = np ? np->scene_ : scene_;
  if (np) {
    np->children_.push_back(self);
  } else if (target) {
    target->roots_.push_back(self);
  }
  // The whole subtree must change scene together, since each object looks up its engine through
  // its own scene pointer.
  if (target != scene_) {
    std::function<void(GameObject&)> move = [&](GameObject& o) {
      o.scene_ = target;
      for (auto& c : o.children_) move(*c);
    };
    move(*this);
  }
  // World scale 4 under a parent of scale 2 becomes local 2; without keepWorld the local values
  // stay and the object may jump.
  if (keepWorld) {
    Vec3 ps = np ? np->lossyScale() : Vec3{1, 1, 1};
    localScale_ = {ps.x == 0 ? localScale_.x : safeDiv(ws.x, ps.x), ps.y == 0 ? localScale_.y : safeDiv(ws.y, ps.y),
                   ps.z == 0 ? localScale_.z : safeDiv(ws.z, ps.z)};
    setPosition(wp);
  }
  if (scene_ && scene_->live() && was != activeInHierarchy()) engine().fireEnableChange(*this, !was);
}

void GameObject::attach(std::shared_ptr<Component> c) {
  c->owner_ = this;
  components_.push_back(c);
  if (scene_ && scene_->live()) engine().onAttached(*c);
}

bool GameObject::isComponentGone(const Component& c) { return c.isDestroyed(); }

}  // namespace fark
