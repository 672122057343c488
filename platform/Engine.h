// The engine: owns the scenes, the clocks, input, preferences, resources, audio and services,
// and runs one frame at a time through iterate(). A desktop loop, a test and the headless
// runner all drive it the same way.
//
// Frame order: input → scene loading and activation → onFirstFrame of new components →
// onFrame → routines waiting on frames and game seconds → the events published so far →
// tweens and delayed calls → render → routines waiting on the end of the frame → deferred
// destroys → preference flush. The events are delivered even while the game is suspended
// (a reward is published under the video), so nothing waits behind the cover; game code
// called between frames (tests) has its events delivered at once.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/EventChannel.h"
#include "platform/Fonts.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace fark {

class Button;
class Renderer;
struct Services;
class RoutineRunner;
class TweenRunner;
class DrawList;
class CloneMap;

struct EngineConfig {
  int screenWidth = 1080, screenHeight = 1920;
  std::string dataDir;    // empty: preferences in memory only
  std::string assetDir;   // the generated asset folder
  std::string language;   // empty: ask the platform
  std::uint64_t seed = 1; // random values in ranges
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine whose frame is running on this thread (one per thread; tests make several in turn).
  static Engine& current();
  static Engine* currentOrNull();

  // --- the frame ----------------------------------------------------------------------
  // Advances the clocks by dtUs microseconds of real time and runs one frame.
  void iterate(std::int64_t dtUs);
  std::int64_t frameCount() const { return frame_; }
  bool quitRequested() const { return quit_; }
  void quit() { quit_ = true; }
  // While the game is covered (a video ad), frames still run for the cover's own drawing and
  // real-time routines, but game time stands still and no scene advances.
  void setSuspended(bool on) { suspended_ = on; }
  bool suspended() const { return suspended_; }

  // --- time ---------------------------------------------------------------------------
  double time() const { return gameUs_ / 1e6; }          // game seconds
  double realTime() const { return realUs_ / 1e6; }
  double deltaTime() const { return deltaUs_ / 1e6; }     // game seconds of this frame
  std::int64_t gameMicros() const { return gameUs_; }
  std::int64_t realMicros() const { return realUs_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s; }
  bool inEndOfFramePhase() const { return endOfFramePhase_; }

  // --- screen -------------------------------------------------------------------------
  int screenWidth() const { return config_.screenWidth; }
  int screenHeight() const { return config_.screenHeight; }
  // A window resized or turned: the new size takes effect at the start of the next frame,
  // before its input, and the hook then lays the loaded scenes out again.
  void resizeScreen(int width, int height);
  void setScreenResizedHook(std::function<void(Engine&)> fn) { screenResizedHook_ = std::move(fn); }

  // --- scenes -------------------------------------------------------------------------
  void registerScene(int index, SceneDef def);
  // Builds scene `index` at once (the program's first scene; tests).
  Scene& loadScene(int index);
  SceneLoadPtr loadSceneAsync(int index, LoadMode mode = LoadMode::Additive);
  void unloadScene(int index);
  Scene* sceneByIndex(int index) const;
  // The registered builder of a scene; nullptr for an index never registered.
  const SceneDef* sceneDef(int index) const;
  std::vector<Scene*> loadedScenes() const;
  // Objects kept across scene changes live here.
  void keepAcrossScenes(GameObject& obj);
  // Starts decoding a scene's pictures now, long before it loads (the first scenes, while the
  // window and the sound device are still being set up).
  void preloadScene(int index);
  // Whether every picture of a scene is decoded (asking for those not yet asked for): a caller
  // that must not decode on its own thread builds the scene once this is true.
  bool scenePicturesDecoded(int index);
  // How a scene load counts its decoded pictures. Headless runs count one a frame in a fixed
  // order, so the loading bar and the frame a scene appears in are the same on every run; a
  // window counts every picture decoded so far and never waits, so a load takes as long as
  // the decoders do and no longer. A browser page, whose frames are also the page's only
  // thread, counts as a window does and then builds the scene a few steps a frame
  // (Scene::thenBuild) within a budget of time, so that no frame stops the page for long; the
  // scene appears in a frame of its own once every step has run.
  enum class LoadPacing { OnePerFrame, AsDecoded, InSlices };
  // The time a frame gives a scene built in slices: half a frame at 60 Hz, in time rather than
  // steps, so a slower phone does fewer steps a frame, not longer frames, and a frame with its
  // drawing stays short of a long task (50 ms) on a phone four times slower than a desktop.
  static constexpr std::chrono::milliseconds kBuildSliceBudget{8};
  void setLoadPacing(LoadPacing p) { loadPacing_ = p; }
  LoadPacing loadPacing() const { return loadPacing_; }
  Scene& keptScene() { return *persistent_; }
  // Lets go of the decoded pictures nothing holds any more, once this frame is over: by then
  // the frame drawn has replaced the last one, which held the pictures it showed.
  void trimPicturesAfterFrame() { trimPictures_ = true; }
  // Scene for objects created at runtime without a parent.
  Scene& activeScene();

  // --- finding, copying, removing -------------------------------------------------------
  GameObject* find(const std::string& name) const;           // active objects, every loaded scene
  GameObject* findIncludingInactive(const std::string& name) const;
  GameObject* findWithTag(const std::string& tag) const;
  std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
  // Copies a template (and its subtree) under `parent`, keeping the template's local placement.
  GameObject& instantiate(const GameObject& templ, GameObject* parent);
  // Removed at the end of this frame (or after `delay` game seconds); references to it fail
  // from the moment the removal takes effect.
  void destroy(GameObject& obj, double delay = 0);
  // Removed now: lookups fail at once; memory lingers until the end of the frame.
  void destroyImmediate(GameObject& obj);

  // --- services ------------------------------------------------------------------------
  Input& input() { return input_; }
  // What the game's parts tell each other; delivered once a frame (see the frame order above).
  EventChannel& events() { return *events_; }
  Prefs& prefs() { return *prefs_; }
  Resources& resources() { return *resources_; }
  Fonts& fonts() { return *fonts_; }
  AudioDevice& audio() { return *audio_; }
  void setAudioDevice(std::unique_ptr<AudioDevice> d);
  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float v) { listenerVolume_ = v; }
  // Runs before the actions of every button press that goes through, with the button (a
  // press sound). One at a time; an empty function removes it.
  void setButtonPressHook(std::function<void(const Button&)> fn) { buttonPressHook_ = std::move(fn); }
  const std::function<void(const Button&)>& buttonPressHook() const { return buttonPressHook_; }
  Platform& platform() { return *platform_; }
  void setPlatform(std::unique_ptr<Platform> p);
  // Throws MissingObject until a program or test has set the services.
  Services& services();
  bool hasServices() const { return services_ != nullptr; }
  void setServices(std::unique_ptr<Services> s);
  void setRenderer(Renderer* r) { renderer_ = r; }
  Renderer* renderer() const { return renderer_; }
  std::string systemLanguage();
  // A uniform random value in [lo, hi], from the engine's seeded generator.
  float randomRange(float lo, float hi);
  // Runs fn on the frame loop at the start of the next frame; safe from any thread.
  void post(std::function<void()> fn);
  // Tells every component the application gained or lost focus.
  void setFocus(bool focused);
  bool focused() const { return focused_; }
  // Runs game code the way every engine entry point does: a failure is logged as one line
  // naming `what`, and the caller goes on.
  bool guard(const char* what, const std::function<void()>& fn);

  RoutineRunner& routines() { return *routines_; }
  TweenRunner& tweens() { return *tweens_; }
  const EngineConfig& config() const { return config_; }

  // The object a tap at this screen point (lower-left origin) would reach: the topmost UI
  // element that catches touches, else a world tap target under a camera; nullptr for none.
  GameObject* hitTest(Vec2 screen);

  // Something drawn over everything and given every tap first while it is up (a video ad).
  class Overlay {
   public:
    virtual ~Overlay() = default;
    virtual void frame(Engine& e) = 0;            // real-time step, even while suspended
    virtual void draw(Engine& e, DrawList& list) = 0;
    virtual bool tap(Engine& e, Vec2 screen) = 0;  // true: taken
    virtual bool done() const = 0;
  };
  void showOverlay(std::shared_ptr<Overlay> o) { overlay_ = std::move(o); }
  Overlay* overlay() const { return overlay_.get(); }

 private:
  friend class GameObject;
  friend class Scene;
  friend class Component;
  void activate(Scene& s);
  void createComponents(GameObject& obj);
  void onAttached(Component& c);
  void fireEnableChange(GameObject& obj, bool nowActive);
  void fireEnable(Component& c);
  void fireDisable(Component& c);
  void destroyNow(GameObject& obj);
  std::shared_ptr<GameObject> copyTree(const GameObject& src, CloneMap& map);
  void runFirstFrames();
  void runFrames();
  void advanceLoads();
  void countDecoded(SceneLoad& load);
  bool buildInSlices(SceneLoad& load);
  std::vector<std::string> scenePictures(const SceneDef& def);
  void runDelayed();
  void flushDestroys();
  void runPosted();
  void routeTaps();
  void render();

  EngineConfig config_;
  Engine* previous_ = nullptr;
  std::int64_t frame_ = 0, gameUs_ = 0, realUs_ = 0, deltaUs_ = 0;
  float timeScale_ = 1;
  bool quit_ = false, suspended_ = false, focused_ = true, endOfFramePhase_ = false, trimPictures_ = false;
  bool drewThisFrame_ = false, drewBefore_ = false;
  float listenerVolume_ = 1;
  LoadPacing loadPacing_ = LoadPacing::OnePerFrame;

  Input input_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<RoutineRunner> routines_;
  std::unique_ptr<TweenRunner> tweens_;
  std::unique_ptr<EventChannel> events_;
  Renderer* renderer_ = nullptr;
  std::shared_ptr<Overlay> overlay_;
  std::unique_ptr<DrawList> drawList_;
  std::mt19937_64 rng_;
  std::string language_;

  std::map<int, SceneDef> defs_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, in load order
  std::unique_ptr<Scene> persistent_;
  std::vector<SceneLoadPtr> loads_;
  std::vector<std::weak_ptr<Component>> notStarted_;
  std::vector<Component*> frameList_;
  struct Delayed {
    std::weak_ptr<Component> owner;  // empty: an engine-owned call
    std::int64_t atUs;
    std::uint64_t seq;
    std::string name;
    std::function<void()> fn;
    bool engineOwned = false;
  };
  std::vector<Delayed> delayed_;
  std::uint64_t delayedSeq_ = 0;
  std::vector<std::shared_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Scene>> graveyardScenes_;
  std::vector<std::weak_ptr<GameObject>> toDestroy_;
  std::mutex postMu_;
  std::vector<std::function<void()>> posted_;
  std::function<void(const Button&)> buttonPressHook_;
  std::function<void(Engine&)> screenResizedHook_;
  int pendingWidth_ = 0, pendingHeight_ = 0;
  void applyPendingResize();
  // Tap routing state: the target pressed, and whether the press became a drag or pinch.
  struct Press {
    std::weak_ptr<GameObject> target;
    Vec2 start;
    bool cancelled = false;
    bool active = false;
  } press_;
};

}  // namespace fark
