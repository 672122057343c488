/*
 * Keeps a scene's tree of objects and a queue of build steps that run one at a time, where steps
 * queued by a running step go ahead of those already waiting.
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
    // The parent's scene wins, even if create was called on another.
    obj->scene_ = parent->scene_;
    obj->parent_ = parent;
    parent->children_.push_back(obj);
  } else {
    obj->scene_ = this;
    roots_.push_back(obj);
  }
  return ref;
}

void Scene::thenBuild(std::function<void()> step) {
  if (!inStep_) {
    steps_.push_back(std::move(step));
    return;
  }
  // With B waiting, a step that adds X then Y leaves X, Y, B.
  steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(stepInsert_), std::move(step));
  ++stepInsert_;
}

void Scene::runBuildStep() {
  if (steps_.empty()) return;
  std::function<void()> step = std::move(steps_.front());
  // Removed before it runs, so index 0 is the next step when it queues more.
  steps_.pop_front();
  inStep_ = true;
  stepInsert_ = 0;
  try {
    step();
  } catch (...) {
    // As a builder that throws stops there: the parts after a failed one are not built.
    inStep_ = false;
    steps_.clear();
    throw;
  }
  inStep_ = false;
}

void Scene::finishBuild() {
  while (!steps_.empty()) runBuildStep();
}

void Scene::forEach(const std::function<void(GameObject&)>& fn) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    fn(o);
    // Copy: the callback may add children.
    auto kids = o.children();
    for (auto& c : kids) walk(*c);
  };
  // Roots that fn creates are not visited in this walk; children it adds to the object it was
  // given are.
  auto roots = roots_;
  for (auto& r : roots) walk(*r);
}

}  // namespace fark
