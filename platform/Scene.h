// Scenes: trees of objects built by a registered builder, loaded by build index.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Resources.h"

namespace fark {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, int index, std::string name);
  ~Scene();
  int index() const { return index_; }
  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }

  // Creates an object under `parent` (or at the root). In a scene that is already live, its
  // components' onCreate/onEnable run as they are added.
  GameObject& create(std::string name, GameObject* parent = nullptr);
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
  bool live() const { return live_; }
  // A scene built only to read where its objects go on the present screen, never made live:
  // its builder leaves out what it does beyond building (logging a broken install, clearing
  // a choice the player made).
  bool isLayoutCopy() const { return layoutCopy_; }
  void markAsLayoutCopy() { layoutCopy_ = true; }
  // Depth-first, tree order.
  void forEach(const std::function<void(GameObject&)>& fn) const;

  // A builder may leave parts of its scene for later steps, run in the order given once the
  // builder returns (a step's own steps right after it, before the ones queued already). Built
  // at once, they run straight after it, as though the builder had done them itself; a window
  // that must keep drawing while a scene loads runs a few a frame (Engine::LoadPacing).
  void thenBuild(std::function<void()> step);
  bool buildStepsLeft() const { return !steps_.empty(); }
  // Runs the next step. A step that throws is the builder's failure: the steps after it are
  // dropped, as the rest of a builder that throws is never run, and the error goes on up.
  void runBuildStep();
  void finishBuild();

 private:
  friend class Engine;
  friend class GameObject;
  Engine& engine_;
  int index_;
  std::string name_;
  bool live_ = false;
  bool layoutCopy_ = false;
  std::vector<std::shared_ptr<GameObject>> roots_;
  std::deque<std::function<void()>> steps_;
  // Where a step's own steps go: after those it queued already, before the older ones.
  std::size_t stepInsert_ = 0;
  bool inStep_ = false;
};

// What a scene needs before it can be built: pictures to decode in the background, so the
// loading bar reports real progress.
struct SceneDef {
  std::string name;
  std::function<void(Scene&)> build;
  std::function<std::vector<std::string>(Engine&)> pictures;  // may be empty
};

enum class LoadMode { Additive, Replace };

// A scene load in flight, polled once a frame by the routine that began it.
class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowActivation = true;  // held back at 0.9 while false
  int index() const { return index_; }

 private:
  friend class Engine;
  int index_ = -1;
  LoadMode mode_ = LoadMode::Additive;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  std::vector<std::shared_future<SpritePtr>> pending_;
  std::size_t total_ = 0;
  // Built a few steps a frame: the scene, not yet among the loaded ones, and the screen it is
  // built for.
  std::unique_ptr<Scene> building_;
  int builtForWidth_ = 0, builtForHeight_ = 0;
  std::int64_t buildFrom_ = 0;
};
using SceneLoadPtr = std::shared_ptr<SceneLoad>;

}  // namespace fark
