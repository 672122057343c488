/*
 * Grows a tree of objects under shared ownership and walks it parent first, over copied lists that
 * keep the visited objects alive.
 */
#include "platform/Scene.h"

#include "platform/Engine.h"

namespace fark {

Scene::Scene(Engine& engine, int index, std::string name) : engine_(engine), index_(index), name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::create(std::string name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(std::move(name));
  GameObject& ref = *obj;
  if (parent) {
    // The parent's scene wins over this one, so a new child is in the same scene as its parent.
    obj->scene_ = parent->scene_;
    obj->parent_ = parent;
    parent->children_.push_back(obj);
  } else {
    obj->scene_ = this;
    roots_.push_back(obj);
  }
  return ref;
}

void Scene::forEach(const std::function<void(GameObject&)>& fn) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    fn(o);
    // Copy: the callback may add children.
    auto kids = o.children();
    for (auto& c : kids) walk(*c);
  };
  auto roots = roots_;
  for (auto& r : roots) walk(*r);
}

}  // namespace fark
