// Copying a template under a parent: the copy keeps the template's local placement, gets fresh
// components with the template's field values, and references into the template's own tree
// are pointed at the copy.
#include "platform/CloneMap.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace fark {

std::shared_ptr<GameObject> Engine::copyTree(const GameObject& src, CloneMap& map) {
  auto o = std::make_shared<GameObject>(src.name_);
  o->tag_ = src.tag_;
  o->layer_ = src.layer_;
  o->activeSelf_ = src.activeSelf_;
  o->traceActive_ = src.traceActive_;
  o->hasRect_ = src.hasRect_;
  o->localPosition_ = src.localPosition_;
  o->localScale_ = src.localScale_;
  o->size_ = src.size_;
  map.objects[&src] = o.get();
  for (auto& c : src.components_) {
    if (c->isDestroyed()) continue;
    auto copy = c->clone();
    copy->owner_ = o.get();
    copy->created_ = copy->enabledFired_ = copy->started_ = false;
    map.components[c.get()] = copy.get();
    o->components_.push_back(std::move(copy));
  }
  for (auto& k : src.children_) {
    if (k->isDestroyed()) continue;
    auto kc = copyTree(*k, map);
    kc->parent_ = o.get();
    o->children_.push_back(kc);
  }
  return o;
}

GameObject& Engine::instantiate(const GameObject& templ, GameObject* parent) {
  CloneMap map;
  auto copy = copyTree(templ, map);
  copy->name_ = templ.name_ + "(Clone)";
  for (auto& [from, to] : map.components) to->remap(map);
  Scene* scene = parent ? parent->scene_ : &activeScene();
  std::function<void(GameObject&)> setScene = [&](GameObject& o) {
    o.scene_ = scene;
    for (auto& k : o.children_) setScene(*k);
  };
  setScene(*copy);
  if (parent) {
    copy->parent_ = parent;
    parent->children_.push_back(copy);
  } else {
    scene->roots_.push_back(copy);
  }
  if (scene->live() && copy->activeInHierarchy()) fireEnableChange(*copy, true);
  return *copy;
}

}  // namespace fark
