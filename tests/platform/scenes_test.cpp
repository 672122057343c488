// Scene loading as the loader's routines poll it: progress, the activation hold, unloading.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/Component.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

// Registers small scenes with a test engine, steps it frame by frame and reads the load handle,
// the scene's objects and the picture cache between steps. The first fixture covers progress,
// holding, replacing and failing loads; one derived from it compares pacings on a scene with many
// pictures. The last fixture records each build step and wake-up in vectors, so that order and
// frame numbers can be compared afterwards. Unless a test sets another pacing, one picture is
// counted per frame, and the expected step counts rest on that.
void writePng(const std::filesystem::path& p, int w, int h) {
  std::filesystem::create_directories(p.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
  IMG_SavePNG(s, p.string().c_str());
  SDL_FreeSurface(s);
}

struct ScenesTest : ::testing::Test {
  ScenesTest() : te(config()) {
    for (int i = 1; i <= 4; ++i) writePng(assets.path() / "pics" / (std::to_string(i) + ".png"), 8, 8);
    te->registerScene(0, SceneDef{"loader", [](Scene& s) { s.create("Loader"); }, {}});
    te->registerScene(1, SceneDef{"menu", [](Scene& s) { s.create("Menu"); },
                                  [](Engine&) { return std::vector<std::string>{"pics/1", "pics/2"}; }});
    te->registerScene(2, SceneDef{"level", [](Scene& s) { s.create("Level"); }, {}});
  }
  EngineConfig config() {
    EngineConfig c;
    c.assetDir = assets.str();
    return c;
  }
  // Must stay declared before te: members are initialised in this order, and te's initialiser
  // calls config(), which reads this directory.
  test::TempDir assets;
  test::TestEngine te;
};

// Scene 1 asks for two pictures, so each counted one adds 0.9 / 2: 0.45 after the first frame and
// 0.9 after the second. The last tenth comes only with activation.
TEST_F(ScenesTest, ProgressCountsDecodedPicturesAndHoldsAtNineTenths) {
  te->loadScene(0);
  auto load = te->loadSceneAsync(1);
  // Has to be set before the second step. The frame that counts the last picture also activates
  // the scene when allowed to, so 0.9 would not be seen.
  load->allowActivation = false;
  EXPECT_FLOAT_EQ(load->progress(), 0);
  te.step();
  EXPECT_FLOAT_EQ(load->progress(), 0.45f);
  te.step();
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  // Extra frames show that the hold lasts until it is released and is not just a delay.
  te.step(5);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(te->find("Menu"), nullptr);
  EXPECT_TRUE(te->resources().isCached("pics/1"));
  load->allowActivation = true;
  te.step();
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1);
  EXPECT_NE(te->find("Menu"), nullptr);
  EXPECT_NE(te->find("Loader"), nullptr) << "additive: the old scene stays until it is unloaded";
}

// Scene 2 lists no pictures, so one step is enough to finish its load. Loader and Menu come from
// different scenes and only Menu is marked to be kept, which separates the two outcomes.
TEST_F(ScenesTest, ReplacingLoadUnloadsEveryOtherSceneButKeptObjects) {
  test::TraceLog trace;
  te->loadScene(0);
  te->loadScene(1);
  te->keepAcrossScenes(*te->find("Menu"));
  auto load = te->loadSceneAsync(2, LoadMode::Replace);
  te.step();
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(te->find("Loader"), nullptr);
  EXPECT_NE(te->find("Menu"), nullptr);
  EXPECT_NE(te->find("Level"), nullptr);
  auto scenes = trace.of("scene");
  // Stops the test here if events are lacking, before back() is called on the list. Any other
  // scene event must precede the loaded event of scene 2.
  ASSERT_GE(scenes.size(), 4u);
  EXPECT_EQ(scenes.back()["action"], "loaded");
  EXPECT_EQ(scenes.back()["index"], 2);
}

// Index 9 is not registered. The caller still gets a load handle, but it does not become done, so
// polling code cannot rely on isDone() alone to end its wait.
TEST_F(ScenesTest, UnknownSceneFailsWithoutLoadingAnything) {
  auto load = te->loadSceneAsync(9);
  te.step(3);
  EXPECT_FALSE(load->isDone());
  EXPECT_TRUE(te->loadedScenes().empty());
}

// No file is written for pics/none. The failed picture must still count as dealt with, or the load
// would wait for it; asking for the sprite afterwards gives null.
TEST_F(ScenesTest, MissingPictureStillLetsTheSceneLoad) {
  te->registerScene(3, SceneDef{"ads", [](Scene& s) { s.create("Ads"); },
                                [](Engine&) { return std::vector<std::string>{"pics/none"}; }});
  auto load = te->loadSceneAsync(3);
  te.step(2);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(te->resources().loadSprite("pics/none"), nullptr);
}

// A scene of many pictures, all decoded before its load begins (waiting on the decoders, not
// on a clock), loaded under each pacing.
struct PacingTest : ScenesTest {
  // Large enough to set the pacings clearly apart: 24 frames when counted one a frame, a single
  // frame when all are decoded beforehand.
  static constexpr int kPictures = 24;
  PacingTest() {
    for (int i = 1; i <= kPictures; ++i) writePng(assets.path() / "many" / (std::to_string(i) + ".png"), 4, 4);
    te->registerScene(5, SceneDef{"many", [](Scene& s) { s.create("Many"); }, [](Engine&) {
                                    std::vector<std::string> v;
                                    for (int i = 1; i <= kPictures; ++i) v.push_back("many/" + std::to_string(i));
                                    return v;
                                  }});
  }
  // Call this before load(). It starts the decoding, then waits on each picture in turn, so all of
  // them are ready on return whatever order they finished in.
  void decodeAll() {
    te->preloadScene(5);
    for (int i = 1; i <= kPictures; ++i) te->resources().preload("many/" + std::to_string(i)).wait();
  }
  int cached() {
    int n = 0;
    for (int i = 1; i <= kPictures; ++i) n += te->resources().isCached("many/" + std::to_string(i)) ? 1 : 0;
    return n;
  }
  // Frames until the scene is in, and the progress after each.
  std::vector<float> load() {
    auto l = te->loadSceneAsync(5);
    std::vector<float> progress;
    // The cap of 200 frames, far above the 24 needed, turns a load that does not finish into a
    // failed expectation instead of a hang.
    while (!l->isDone() && progress.size() < 200) {
      te.step();
      progress.push_back(l->progress());
    }
    return progress;
  }
};

TEST_F(PacingTest, WindowPacingActivatesAsSoonAsThePicturesAreDecoded) {
  te->setLoadPacing(Engine::LoadPacing::AsDecoded);
  decodeAll();
  std::vector<float> progress = load();
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.size(), 1u) << "every picture was in before the load: the first frame activates it";
  EXPECT_LT(progress.size() * 4, static_cast<std::size_t>(kPictures));
  EXPECT_NE(te->find("Many"), nullptr);
}

// After frame k the progress is 0.9 * k / 24, for example 0.45 after frame 12. The loop stops
// before the last frame, which counts the 24th picture and activates the scene, giving 1 instead
// of 0.9.
TEST_F(PacingTest, HeadlessPacingCountsOnePictureAFrameHoweverEarlyTheyAreDecoded) {
  decodeAll();
  std::vector<float> progress = load();
  ASSERT_EQ(progress.size(), static_cast<std::size_t>(kPictures));
  for (int k = 1; k < kPictures; ++k)
    EXPECT_FLOAT_EQ(progress[static_cast<std::size_t>(k - 1)], 0.9f * static_cast<float>(k) / kPictures) << "frame " << k;
  EXPECT_FLOAT_EQ(progress.back(), 1);
}

TEST_F(PacingTest, WindowProgressCountsOnlyPicturesAlreadyDecoded) {
  te->setLoadPacing(Engine::LoadPacing::AsDecoded);
  auto l = te->loadSceneAsync(5);
  // Keeps progress at 0.9 or below, which the conversion back to a picture count needs. A finished
  // load at 1 would come out as 27 of 24 pictures.
  l->allowActivation = false;
  for (int frame = 0; frame < 3; ++frame) {
    te.step();
    // Whatever counted had finished when it was counted, so it is in the cache now.
    EXPECT_LE(std::lround(l->progress() / 0.9f * kPictures), cached()) << "frame " << frame;
  }
  // Waiting for every decoder makes the next step able to count all the pictures, however slow the
  // machine is.
  for (int i = 1; i <= kPictures; ++i) te->resources().preload("many/" + std::to_string(i)).wait();
  te.step();
  EXPECT_FLOAT_EQ(l->progress(), 0.9f);
  l->allowActivation = true;
  te.step();
  EXPECT_TRUE(l->isDone());
}

// A scene whose builder leaves its parts as steps: built at once, as though the builder had
// done them itself; in slices, a few steps a frame, out of sight until it is whole.
struct SteppedBuildTest : ::testing::Test {
  struct Woken : Behaviour<Woken> {
    // Set only after add() has returned, while onCreate() dereferences it. This works because
    // components wake after the scene is built, not while they are added.
    std::vector<std::int64_t>* frames = nullptr;
    void onCreate() override { frames->push_back(engine().frameCount()); }
  };
  std::vector<std::string> made;        // names, in the order they were made
  std::vector<std::int64_t> stepFrames;  // the frame each step ran in
  std::vector<std::int64_t> woken;       // the frame each component woke in
  int failAt = -1;                       // the step that throws, if any

  SteppedBuildTest() {
    te->registerScene(7, SceneDef{"stepped", [this](Scene& s) { build(s); }, {}});
  }
  // Records the frame before it may throw, so a failing step appears in stepFrames but not in
  // made. The sleep takes 5/8 of the budget: one step leaves room to start a second, and two use
  // 10/8, so seven steps need at least four frames.
  void make(Scene& s, const std::string& name, int stepNo) {
    stepFrames.push_back(te->frameCount());
    if (stepNo == failAt) throw std::runtime_error("step " + std::to_string(stepNo) + " fails");
    // Long enough that a frame's budget holds two steps at most.
    std::this_thread::sleep_for(Engine::kBuildSliceBudget * 5 / 8);
    s.create(name).add<Woken>().frames = &woken;
    made.push_back(name);
  }
  // Makes Root directly and queues the rest. The step numbers follow the order of running, not of
  // queueing: A is 0, its own steps are 1 and 2, and B0 to B3 are 3 to 6. The steps hold s by
  // reference, so the scene must outlive them.
  void build(Scene& s) {
    s.create("Root").add<Woken>().frames = &woken;
    made.push_back("Root");
    s.thenBuild([this, &s] {
      make(s, "A", 0);
      // A step's own steps come right after it, before the ones queued already.
      s.thenBuild([this, &s] { make(s, "A1", 1); });
      s.thenBuild([this, &s] { make(s, "A2", 2); });
    });
    for (int k = 0; k < 4; ++k) s.thenBuild([this, &s, k] { make(s, "B" + std::to_string(k), 3 + k); });
  }
  // Declared last and so destroyed first, while the vectors its components and steps point to
  // still exist.
  test::TestEngine te;
};

TEST_F(SteppedBuildTest, BuiltAtOnceEveryStepRunsBeforeTheSceneWakes) {
  for (auto pacing : {Engine::LoadPacing::OnePerFrame, Engine::LoadPacing::AsDecoded}) {
    made.clear();
    woken.clear();
    te->setLoadPacing(pacing);
    auto load = te->loadSceneAsync(7);
    te.step();
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(made, (std::vector<std::string>{"Root", "A", "A1", "A2", "B0", "B1", "B2", "B3"}));
    EXPECT_EQ(woken.size(), made.size());
    EXPECT_NE(te->find("B3"), nullptr);
    // Removes this round's objects, so that a B3 found in the next round must come from that
    // round's build.
    te->unloadScene(7);
    te.step();
  }
  made.clear();
  // No step follows: all eight objects, Root and seven from steps, must exist when the call
  // returns.
  te->loadScene(7);
  EXPECT_EQ(made.size(), 8u) << "loadScene builds every step at once too";
}

TEST_F(SteppedBuildTest, InSlicesTheSceneIsBuiltOverFramesOutOfSightAndWakesInAFrameOfItsOwn) {
  te->setLoadPacing(Engine::LoadPacing::InSlices);
  auto load = te->loadSceneAsync(7);
  int frames = 0;
  while (!load->isDone() && frames < 100) {
    te.step();
    ++frames;
    if (!load->isDone()) {
      EXPECT_EQ(te->find("Root"), nullptr) << "a half-built scene was found, frame " << frames;
      EXPECT_EQ(te->sceneByIndex(7), nullptr);
      EXPECT_TRUE(woken.empty()) << "a half-built scene woke, frame " << frames;
    }
  }
  ASSERT_TRUE(load->isDone());
  // The same objects in the same order as built at once.
  EXPECT_EQ(made, (std::vector<std::string>{"Root", "A", "A1", "A2", "B0", "B1", "B2", "B3"}));
  // The builder alone, then at most two steps in a frame's budget, then the waking.
  EXPECT_GE(frames, 1 + 4 + 1);
  ASSERT_EQ(stepFrames.size(), 7u);
  ASSERT_EQ(woken.size(), made.size());
  EXPECT_GT(woken.front(), stepFrames.back()) << "the scene woke in the frame of its last step";
  // Seven steps run one a frame end 6 frames after the first, which passes. A distance of 7 or
  // more would mean some frame in between ran none.
  EXPECT_GT(stepFrames.front(), stepFrames.back() - static_cast<std::int64_t>(stepFrames.size())) << "no frame ran a step";
  EXPECT_NE(te->find("B3"), nullptr);
}

// Step 2 is A2, so Root, A and A1 are made and the queued B steps are dropped. The load still
// reports done, so code waiting for it does not hang on a broken builder.
TEST_F(SteppedBuildTest, AFailingStepStopsTheBuildThereAsAThrowingBuilderDoes) {
  failAt = 2;
  for (auto pacing : {Engine::LoadPacing::OnePerFrame, Engine::LoadPacing::InSlices}) {
    made.clear();
    stepFrames.clear();
    te->setLoadPacing(pacing);
    auto load = te->loadSceneAsync(7);
    for (int frames = 0; !load->isDone() && frames < 100; ++frames) te.step();
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(made, (std::vector<std::string>{"Root", "A", "A1"}));
    EXPECT_EQ(stepFrames.size(), 3u) << "a step ran after the failed one";
    EXPECT_NE(te->find("A1"), nullptr) << "what was built before the failure is loaded";
    te->unloadScene(7);
    te.step();
  }
}

}  // namespace
}  // namespace fark
