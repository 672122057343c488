// The engine's entry point and its frame. The order of one frame is the whole contract between
// the engine and the game; iterate() below reads top to bottom in that order.
#include "platform/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/RoutineRunner.h"
#include "platform/Trace.h"
#include "platform/TweenRunner.h"
#include "platform/render/DrawList.h"
#include "platform/services/Services.h"

namespace fark {

namespace {

// Set by the constructor and again by each iterate(), so engines sharing a thread can take turns;
// null while the thread has none.
thread_local Engine* g_current = nullptr;

// Used until the program sets the backend's platform: a desk with a network and no motor.
class DefaultPlatform : public Platform {
 public:
  std::string systemLanguage() override { return "English"; }
  bool internetReachable() override { return true; }
  void vibrate() override {
    if (Trace::get().enabled()) Trace::get().event("vibrate");
  }
};

}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      previous_(g_current),
      prefs_(std::make_unique<Prefs>(config_.dataDir)),
      resources_(std::make_unique<Resources>(config_.assetDir)),
      // An installed game may carry its fonts in the asset folder's fonts/ (see cmake/Install.cmake).
      fonts_(std::make_unique<Fonts>(FontSearch::withBundledFolder(config_.assetDir.empty() ? std::string() : config_.assetDir + "/fonts"))),
      audio_(std::make_unique<SilentAudioDevice>()),
      platform_(std::make_unique<DefaultPlatform>()),
      routines_(std::make_unique<RoutineRunner>(*this)),
      tweens_(std::make_unique<TweenRunner>(*this)),
      events_(std::make_unique<EventChannel>()),
      rng_(config_.seed) {
  g_current = this;
  // A failing listener is the game's failure rule like any other entry point: one line, go on.
  events_->onFailure = [](const char* what) { log::error(std::string("event listener failed: ") + what); };
#if defined(__GLIBC__)
  // Pictures are megabytes each and come and go with every level. Past this size glibc maps
  // them on their own and gives them back when freed; left to itself it raises the bar after
  // the first free and keeps every later level's pictures in its heap for good.
  static std::once_flag returnLargeBuffers;
  std::call_once(returnLargeBuffers, [] { mallopt(M_MMAP_THRESHOLD, 128 * 1024); });
#endif
  drawList_ = std::make_unique<DrawList>();
  persistent_ = std::make_unique<Scene>(*this, -1, "kept across scenes");
  persistent_->live_ = true;
}

Engine::~Engine() {
  // Another engine may have become current since; hooks that ask for Engine::current() during
  // teardown must get this one.
  g_current = this;
  // Scenes go first so that onDestroy hooks still find the engine whole.
  for (auto& s : scenes_)
    for (auto& r : std::vector(s->roots_)) destroyNow(*r);
  // Loops over a copy because destroyNow erases each root from the scene's own list.
  for (auto& r : std::vector(persistent_->roots_)) destroyNow(*r);
  scenes_.clear();
  persistent_.reset();
  graveyard_.clear();
  // The runner has to last until here, since destroyNow stops routines through it. Preferences are
  // flushed after the hooks, so what onDestroy stored is included.
  routines_.reset();
  if (prefs_) prefs_->flush();
  g_current = previous_;
}

Engine& Engine::current() {
  if (!g_current) throw std::logic_error("no engine is running on this thread");
  return *g_current;
}

Engine* Engine::currentOrNull() { return g_current; }

Services& Engine::services() {
  if (!services_) throw MissingObject("no services");
  return *services_;
}

void Engine::setServices(std::unique_ptr<Services> s) { services_ = std::move(s); }
void Engine::setAudioDevice(std::unique_ptr<AudioDevice> d) {
  if (d) audio_ = std::move(d);
}
void Engine::setPlatform(std::unique_ptr<Platform> p) {
  if (p) platform_ = std::move(p);
  // Drops the answer cached from the previous platform, so the next systemLanguage() asks the new
  // one.
  language_.clear();
}

std::string Engine::systemLanguage() {
  if (!config_.language.empty()) return config_.language;
  if (language_.empty()) language_ = platform_->systemLanguage();
  return language_;
}

float Engine::randomRange(float lo, float hi) {
  // The distribution requires lo <= hi. Each call advances the shared generator, so an added call
  // shifts the random values that follow it.
  std::uniform_real_distribution<float> d(lo, hi);
  return d(rng_);
}

void Engine::post(std::function<void()> fn) {
  std::lock_guard lock(postMu_);
  posted_.push_back(std::move(fn));
}

// Returns true when fn finished and false when it threw. Exceptions of other types are caught too,
// though without a message to log.
bool Engine::guard(const char* what, const std::function<void()>& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    log::error(std::string(what) + " failed: " + e.what());
  } catch (...) {
    log::error(std::string(what) + " failed");
  }
  return false;
}

// --- the frame ------------------------------------------------------------------------------

void Engine::resizeScreen(int width, int height) {
  if (width <= 0 || height <= 0) return;
  pendingWidth_ = width;
  pendingHeight_ = height;
}

void Engine::applyPendingResize() {
  if (pendingWidth_ <= 0) return;
  int w = pendingWidth_, h = pendingHeight_;
  pendingWidth_ = pendingHeight_ = 0;
  if (w == config_.screenWidth && h == config_.screenHeight) return;
  config_.screenWidth = w;
  config_.screenHeight = h;
  Trace::get().event("screen", {{"width", w}, {"height", h}});
  if (screenResizedHook_) guard("laying the screen out again", [&] { screenResizedHook_(*this); });
}

const SceneDef* Engine::sceneDef(int index) const {
  auto it = defs_.find(index);
  return it == defs_.end() ? nullptr : &it->second;
}

void Engine::iterate(std::int64_t dtUs) {
  g_current = this;
  ++frame_;
  realUs_ += dtUs;
  deltaUs_ = suspended_ ? 0 : static_cast<std::int64_t>(std::llround(dtUs * static_cast<double>(timeScale_)));
  gameUs_ += deltaUs_;
  Trace::get().setClock(realTime(), static_cast<long>(frame_));
  events_->hold(true);
  struct Release {
    EventChannel& events;
    ~Release() { events.hold(false); }
  } release{*events_};

  applyPendingResize();
  runPosted();

  std::vector<InputEvent> system;
  input_.beginFrame(system);
  for (auto& e : system) {
    if (e.kind == InputEvent::Kind::Quit) quit_ = true;
    if (e.kind == InputEvent::Kind::FocusLost) setFocus(false);
    if (e.kind == InputEvent::Kind::FocusGained) setFocus(true);
  }

  if (overlay_) {
    overlay_->frame(*this);
    if (overlay_ && overlay_->done()) overlay_.reset();
  }
  routeTaps();

  if (!suspended_) {
    advanceLoads();
    runFirstFrames();
    runFrames();
    routines_->stepTimed();
  }
  events_->deliver();
  if (!suspended_) {
    tweens_->step();
    runDelayed();
  }
  render();
  if (!suspended_) routines_->stepEndOfFrame();
  flushDestroys();
  audio_->update();
  if (services_ && services_->push) guard("push messages", [&] { services_->push->update(); });
  if (prefs_->dirty()) prefs_->flushIfDue(realTime());
}

void Engine::render() {
  // Without a renderer both drew flags stay false, which lets flushDestroys finish trimming
  // pictures without waiting for a drawn frame.
  if (!renderer_) return;
  buildDrawList(*this, *drawList_);
  if (overlay_) overlay_->draw(*this, *drawList_);
  renderer_->draw(*drawList_);
  drewThisFrame_ = drewBefore_ = true;
}

void Engine::runPosted() {
  std::vector<std::function<void()>> now;
  {
    // Holds the lock just for the swap. A callback can then call post() without deadlock, and what
    // it posts runs next frame.
    std::lock_guard lock(postMu_);
    now.swap(posted_);
  }
  for (auto& fn : now) guard("callback", fn);
}

void Engine::setFocus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  // Collects weak pointers before calling anything, since a focus hook may destroy or disable
  // components further down the list; each is tested again before its turn.
  std::vector<std::weak_ptr<Component>> all;
  auto collect = [&](Scene& s) {
    s.forEach([&](GameObject& o) {
      for (auto& c : o.components_)
        if (c->isActiveAndEnabled()) all.push_back(c);
    });
  };
  collect(*persistent_);
  for (auto& s : scenes_) collect(*s);
  for (auto& w : all)
    if (auto c = w.lock(); c && c->isActiveAndEnabled())
      guard(c->describe().c_str(), [&] { c->onFocusChanged(focused); });
}

void Engine::runFirstFrames() {
  std::vector<std::weak_ptr<Component>> pending;
  // Swapping the queue out lets hooks enable new components while this loop runs; those are queued
  // for the next frame's pass.
  pending.swap(notStarted_);
  for (auto& w : pending) {
    auto c = w.lock();
    // A component switched off and on before it started is queued twice; started_ makes the second
    // entry harmless.
    if (!c || c->isDestroyed() || c->started_) continue;
    if (!c->isActiveAndEnabled()) {
      notStarted_.push_back(w);  // starts when it is first enabled
      continue;
    }
    // Set before the hook, so an onFirstFrame that throws is logged once and not retried every
    // frame.
    c->started_ = true;
    guard((c->describe() + " onFirstFrame").c_str(), [&] { c->onFirstFrame(); });
  }
}

void Engine::runFrames() {
  // Raw pointers are safe for the rest of the frame: a removed object's memory stays in the
  // graveyard until the frame ends, and isActiveAndEnabled() sees that it is gone.
  std::vector<Component*>& all = frameList_;
  all.clear();
  // Lists parents before children and prunes the subtree under a switched-off object. Components
  // added by an onFrame are not in the list and wait for a later frame.
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.activeSelf_) return;
    for (auto& c : o.components_)
      if (c->started_ && c->enabled_) all.push_back(c.get());
    for (auto& k : o.children_) walk(*k);
  };
  for (auto& s : scenes_)
    for (auto& r : s->roots_) walk(*r);
  for (auto& r : persistent_->roots_) walk(*r);
  for (std::size_t i = 0; i < all.size(); ++i) {
    Component* c = all[i];
    // An earlier onFrame in this pass may have disabled, deactivated or destroyed this component
    // after it was listed.
    if (!c->isActiveAndEnabled()) continue;
    // The direct try builds the describe() text just on failure; guard would need that string
    // ready before each call.
    try {
      c->onFrame();
    } catch (const std::exception& e) {
      log::error(c->describe() + " onFrame failed: " + e.what());
    }
  }
}

void Engine::runDelayed() {
  // Due calls leave the queue before any of them runs, so a callback may invoke() again without
  // disturbing the loop. Even a zero delay then waits for the next frame.
  std::vector<Delayed> due;
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (it->atUs <= gameUs_) {
      due.push_back(std::move(*it));
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  // Several calls can fall due in one long frame. They run by due time, and calls for the same
  // microsecond run in the order they were queued.
  std::sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) {
    return a.atUs != b.atUs ? a.atUs < b.atUs : a.seq < b.seq;
  });
  for (auto& d : due) {
    auto owner = d.owner.lock();
    // Engine-owned calls have an empty owner, so without the flag they would be dropped as if
    // their component had died.
    if (!d.engineOwned && (!owner || owner->isDestroyed())) continue;
    guard(d.name.c_str(), d.fn);
  }
}

// --- scenes ---------------------------------------------------------------------------------

void Engine::registerScene(int index, SceneDef def) { defs_[index] = std::move(def); }

Scene* Engine::sceneByIndex(int index) const {
  for (auto& s : scenes_)
    if (s->index() == index) return s.get();
  return nullptr;
}

std::vector<Scene*> Engine::loadedScenes() const {
  std::vector<Scene*> v;
  for (auto& s : scenes_) v.push_back(s.get());
  return v;
}

// The most recently loaded scene counts as active; with none loaded, new objects go to the kept
// scene.
Scene& Engine::activeScene() {
  if (scenes_.empty()) return *persistent_;
  return *scenes_.back();
}

Scene& Engine::loadScene(int index) {
  auto it = defs_.find(index);
  if (it == defs_.end()) throw std::out_of_range("no scene with build index " + std::to_string(index));
  scenes_.push_back(std::make_unique<Scene>(*this, index, it->second.name));
  Scene& s = *scenes_.back();
  guard(("building scene " + it->second.name).c_str(), [&] {
    it->second.build(s);
    s.finishBuild();
  });
  activate(s);
  return s;
}

// When the listing throws, the result is empty, so the load goes on without waiting for pictures.
std::vector<std::string> Engine::scenePictures(const SceneDef& def) {
  std::vector<std::string> pics;
  if (def.pictures) guard("listing a scene's pictures", [&] { pics = def.pictures(*this); });
  return pics;
}

void Engine::preloadScene(int index) {
  auto it = defs_.find(index);
  if (it == defs_.end()) return;
  for (auto& p : scenePictures(it->second)) resources_->preload(p);
}

bool Engine::scenePicturesDecoded(int index) {
  auto it = defs_.find(index);
  if (it == defs_.end()) return true;
  bool all = true;
  for (auto& p : scenePictures(it->second))
    all = resources_->preload(p).wait_for(std::chrono::seconds(0)) == std::future_status::ready && all;
  return all;
}

// Returns a handle at once and leaves building to advanceLoads. Unlike loadScene, an unknown index
// gives a failed handle instead of an exception.
SceneLoadPtr Engine::loadSceneAsync(int index, LoadMode mode) {
  auto load = std::make_shared<SceneLoad>();
  load->index_ = index;
  load->mode_ = mode;
  auto it = defs_.find(index);
  if (it == defs_.end()) {
    log::error("no scene with build index " + std::to_string(index));
    load->failed_ = true;
    return load;
  }
  for (auto& p : scenePictures(it->second)) load->pending_.push_back(resources_->preload(p));
  load->total_ = load->pending_.size();
  loads_.push_back(load);
  return load;
}

void Engine::countDecoded(SceneLoad& load) {
  if (load.pending_.empty()) return;
  if (loadPacing_ == LoadPacing::OnePerFrame) {
    // One decoded picture counts per frame, in order, whatever the workers' timing: the bar
    // moves the same way on every run, and it only moves for work that is really done.
    load.pending_.front().wait();
    load.pending_.erase(load.pending_.begin());
    return;
  }
  // Whatever has come in counts, in any order; nothing here waits for a worker.
  std::erase_if(load.pending_, [](const std::shared_future<SpritePtr>& f) {
    // A zero wait polls the future without blocking the frame.
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
}

// The scene stays out of the loaded ones while it is built: nothing finds, draws or runs a
// half-built scene. Its builder runs in one frame, then its steps while the frame's budget
// lasts (at least one a frame); it is made live in a later frame, which runs no step, since
// waking its objects and drawing it for the first time are a frame's work of their own.
bool Engine::buildInSlices(SceneLoad& load) {
  const auto started = std::chrono::steady_clock::now();
  if (!load.building_) {
    const SceneDef& def = defs_.at(load.index_);
    load.building_ = std::make_unique<Scene>(*this, load.index_, def.name);
    load.builtForWidth_ = config_.screenWidth;
    load.builtForHeight_ = config_.screenHeight;
    load.buildFrom_ = frame_;
    Scene& s = *load.building_;
    // A builder that throws stops there, as when built at once: nothing it left for later runs.
    if (!guard(("building scene " + def.name).c_str(), [&] { def.build(s); })) s.steps_.clear();
    return false;
  }
  Scene& s = *load.building_;
  if (!s.buildStepsLeft()) {
    log::info("scene " + s.name() + " built in " + std::to_string(frame_ - load.buildFrom_) + " frames");
    return true;
  }
  do {
    guard(("building scene " + s.name()).c_str(), [&] { s.runBuildStep(); });
  } while (s.buildStepsLeft() && std::chrono::steady_clock::now() - started < kBuildSliceBudget);
  return false;
}

void Engine::advanceLoads() {
  auto loads = loads_;
  for (auto& load : loads) {
    if (load->done_ || load->failed_) continue;
    countDecoded(*load);
    std::size_t ready = load->total_ - load->pending_.size();
    load->progress_ = load->total_ == 0 ? 0.9f : 0.9f * static_cast<float>(ready) / static_cast<float>(load->total_);
    if (!load->pending_.empty() || !load->allowActivation) continue;
    if (loadPacing_ == LoadPacing::InSlices && !buildInSlices(*load)) continue;
    if (load->mode_ == LoadMode::Replace) {
      std::vector<int> indices;
      for (auto& s : scenes_) indices.push_back(s->index());
      for (int i : indices) unloadScene(i);
    }
    if (load->building_) {
      scenes_.push_back(std::move(load->building_));
      activate(*scenes_.back());
      // The screen turned while the scene was being built for its old shape.
      if ((load->builtForWidth_ != config_.screenWidth || load->builtForHeight_ != config_.screenHeight) && screenResizedHook_)
        guard("laying the screen out again", [&] { screenResizedHook_(*this); });
    } else {
      loadScene(load->index_);
    }
    load->progress_ = 1;
    load->done_ = true;
  }
  std::erase_if(loads_, [](auto& l) { return l->done_ || l->failed_; });
}

void Engine::activate(Scene& s) {
  // Must come before the hooks, so a setEnabled() made inside one of them takes effect at once.
  s.live_ = true;
  for (auto& r : std::vector(s.roots_)) fireEnableChange(*r, true);
  if (Trace::get().enabled()) Trace::get().event("scene", {{"action", "loaded"}, {"index", s.index()}});
}

void Engine::unloadScene(int index) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->index() == index; });
  if (it == scenes_.end()) return;
  Scene& s = **it;
  for (auto& r : std::vector(s.roots_)) destroyNow(*r);
  if (Trace::get().enabled()) Trace::get().event("scene", {{"action", "unloaded"}, {"index", index}});
  trimPictures_ = true;  // once the graveyard is empty, the scene's pictures are free
  // The scene object itself may still be named by objects in the graveyard; keep it until then.
  graveyardScenes_.push_back(std::move(*it));
  scenes_.erase(it);
}

void Engine::keepAcrossScenes(GameObject& obj) {
  // Climbs to the root because the whole tree moves together; keeping a child also keeps its
  // ancestors and siblings.
  GameObject* root = &obj;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == persistent_.get()) return;
  // Holds the tree while it is in neither list; erasing it from the old scene's roots could
  // otherwise free it.
  std::shared_ptr<GameObject> self = root->shared_from_this();
  if (root->scene_) std::erase_if(root->scene_->roots_, [&](auto& r) { return r.get() == root; });
  persistent_->roots_.push_back(self);
  std::function<void(GameObject&)> move = [&](GameObject& o) {
    o.scene_ = persistent_.get();
    o.dontDestroyOnLoad_ = true;
    for (auto& c : o.children_) move(*c);
  };
  move(*root);
}

// --- lifecycle ------------------------------------------------------------------------------

void Engine::onAttached(Component& c) {
  // Under an inactive object onCreate is put off until fireEnableChange first reaches the
  // component with its object active.
  if (!c.owner_->activeInHierarchy()) return;
  c.created_ = true;
  guard((c.describe() + " onCreate").c_str(), [&] { c.onCreate(); });
  // onCreate may have disabled or destroyed its own component, so both are read after the hook.
  if (c.enabled_ && !c.isDestroyed()) fireEnable(c);
}

void Engine::fireEnableChange(GameObject& obj, bool nowActive) {
  // Walk the part of the subtree whose activity changed: stop below objects that are
  // themselves switched off, since their activity did not change.
  std::function<void(GameObject&, bool)> walk = [&](GameObject& o, bool isRoot) {
    if (!isRoot && !o.activeSelf_) return;
    // Copies the list, as hooks may add or remove components during the walk.
    auto comps = o.components_;
    for (auto& c : comps) {
      if (c->isDestroyed()) continue;
      if (nowActive) {
        // Leaves the children alone as well, since they are inactive again too.
        if (!o.activeInHierarchy()) return;  // a hook switched it off again
        if (!c->created_) {
          c->created_ = true;
          guard((c->describe() + " onCreate").c_str(), [&] { c->onCreate(); });
        }
        if (c->enabled_ && o.activeInHierarchy()) fireEnable(*c);
      } else {
        fireDisable(*c);
      }
    }
    auto kids = o.children_;
    for (auto& k : kids) walk(*k, false);
  };
  walk(obj, true);
}

void Engine::fireEnable(Component& c) {
  if (c.enabledFired_ || c.isDestroyed()) return;
  // Set before the hook, so a component that disables itself inside onEnable still gets the
  // matching onDisable.
  c.enabledFired_ = true;
  if (!c.started_) notStarted_.push_back(c.weak_from_this());
  guard((c.describe() + " onEnable").c_str(), [&] { c.onEnable(); });
}

void Engine::fireDisable(Component& c) {
  if (!c.enabledFired_) return;
  c.enabledFired_ = false;
  // Routines stop before the hook runs, so none of those already started outlives the disable even
  // if onDisable throws.
  routines_->stopAll(c);
  guard((c.describe() + " onDisable").c_str(), [&] { c.onDisable(); });
}

// A positive delay is counted in game time, so it stands still during suspension. When it expires
// the object joins toDestroy_, and removal still happens at the end of that frame.
void Engine::destroy(GameObject& obj, double delay) {
  if (delay > 0) {
    std::weak_ptr<GameObject> w = obj.shared_from_this();
    delayed_.push_back(Delayed{{}, gameUs_ + static_cast<std::int64_t>(delay * 1e6 + 0.5), delayedSeq_++, "destroy",
                               [this, w] {
                                 if (auto o = w.lock(); o && !o->isDestroyed()) toDestroy_.push_back(w);
                               },
                               true});
    return;
  }
  toDestroy_.push_back(obj.shared_from_this());
}

void Engine::destroyImmediate(GameObject& obj) { destroyNow(obj); }

void Engine::flushDestroys() {
  // The list is moved out first, so a destroy() requested by an onDestroy hook lands in the fresh
  // list and is handled next frame.
  auto list = std::move(toDestroy_);
  toDestroy_.clear();
  for (auto& w : list)
    if (auto o = w.lock(); o && !o->isDestroyed()) destroyNow(*o);
  // Objects are freed before the unloaded scenes they may point to, and both before trim(), which
  // can release just the pictures nothing holds.
  graveyard_.clear();
  graveyardScenes_.clear();
  // A scene still loading may have counted pictures that nothing holds until it is built.
  if (trimPictures_ && loads_.empty()) {
    resources_->trim();
    // A renderer keeps the last frame it drew (screenshots draw it again), pictures and all: in a
    // frame not drawn, the pictures shown last stay held until the next frame is drawn.
    trimPictures_ = drewBefore_ && !drewThisFrame_;
  }
  drewThisFrame_ = false;
}

// Takes down a subtree parent first. Each component gets onDisable if it was enabled, then
// onDestroy if onCreate had run, and is marked destroyed after that, so its hooks still run on a
// valid component.
void Engine::destroyNow(GameObject& obj) {
  if (obj.isDestroyed()) return;
  // Keeps the object alive once its parent or scene drops it below, until the graveyard takes it.
  std::shared_ptr<GameObject> self = obj.shared_from_this();
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    for (auto& c : std::vector(o.components_)) {
      if (c->isDestroyed()) continue;
      fireDisable(*c);
      // fireDisable returns early for a component that was not enabled, and an onDisable hook may
      // start a routine; this second stop covers both.
      routines_->stopAll(*c);
      if (c->created_) guard((c->describe() + " onDestroy").c_str(), [&] { c->onDestroy(); });
      c->markDestroyed();
    }
    for (auto& k : std::vector(o.children_)) walk(*k);
    o.markDestroyed();
  };
  walk(obj);
  // Just the top object is unlinked. Its children stay attached, so one graveyard entry holds the
  // whole subtree.
  if (obj.parent_) {
    std::erase_if(obj.parent_->children_, [&](auto& c) { return c.get() == &obj; });
    obj.parent_ = nullptr;
  } else if (obj.scene_) {
    std::erase_if(obj.scene_->roots_, [&](auto& c) { return c.get() == &obj; });
  }
  graveyard_.push_back(self);
}

// --- finding and copying --------------------------------------------------------------------

namespace {
// Searches depth first, testing an object before its children. With activeOnly, a switched-off
// object hides its whole subtree.
GameObject* findIn(const std::vector<std::shared_ptr<GameObject>>& list,
                   const std::function<bool(GameObject&)>& match, bool activeOnly) {
  for (auto& o : list) {
    if (activeOnly && !o->activeSelf()) continue;
    if (match(*o)) return o.get();
    if (auto* f = findIn(o->children(), match, activeOnly)) return f;
  }
  return nullptr;
}
}  // namespace

// Scenes are searched in load order and the kept scene last, so the first match wins when names
// repeat.
GameObject* Engine::find(const std::string& name) const {
  auto m = [&](GameObject& o) { return o.name() == name; };
  for (auto& s : scenes_)
    if (auto* f = findIn(s->roots_, m, true)) return f;
  return findIn(persistent_->roots_, m, true);
}

GameObject* Engine::findIncludingInactive(const std::string& name) const {
  auto m = [&](GameObject& o) { return o.name() == name; };
  for (auto& s : scenes_)
    if (auto* f = findIn(s->roots_, m, false)) return f;
  return findIn(persistent_->roots_, m, false);
}

GameObject* Engine::findWithTag(const std::string& tag) const {
  auto m = [&](GameObject& o) { return o.tag() == tag; };
  for (auto& s : scenes_)
    if (auto* f = findIn(s->roots_, m, true)) return f;
  return findIn(persistent_->roots_, m, true);
}

std::vector<GameObject*> Engine::findAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  // The matcher records each hit but returns false, so findIn does not stop early and visits all
  // active objects.
  auto m = [&](GameObject& o) {
    if (o.tag() == tag) out.push_back(&o);
    return false;
  };
  for (auto& s : scenes_) findIn(s->roots_, m, true);
  findIn(persistent_->roots_, m, true);
  return out;
}

}  // namespace fark
