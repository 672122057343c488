// Scene loading as the loader's routines poll it: progress, the activation hold, unloading.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/Component.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

// Writes small real PNG files to a temporary folder for the engine to decode, then loads scenes
// that name them and watches progress, activation and what is left loaded. A scene definition has
// a name, a build function and an optional function listing the pictures to decode first. An
// asynchronous load counts those pictures up to 0.9, and reaches 1 when the scene is built, which
// allowActivation can hold back. PacingTest adds a scene of many pictures to compare counting one
// a frame with counting them as they are decoded.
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
  // Runs while te is being constructed, so it may use only members declared before te.
  EngineConfig config() {
    EngineConfig c;
    c.assetDir = assets.str();
    return c;
  }
  // Must stay above te: the engine's config needs its path, and the folder then outlives the
  // engine.
  test::TempDir assets;
  test::TestEngine te;
};

TEST_F(ScenesTest, ProgressCountsDecodedPicturesAndHoldsAtNineTenths) {
  te->loadScene(0);
  auto load = te->loadSceneAsync(1);
  // Set before the first step, or the scene could be built as soon as its pictures are counted.
  load->allowActivation = false;
  EXPECT_FLOAT_EQ(load->progress(), 0);
  te.step();
  // One of two pictures: 0.9 × 1/2.
  EXPECT_FLOAT_EQ(load->progress(), 0.45f);
  te.step();
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  // More frames change nothing while activation is held: the pictures are cached but the scene is
  // not built.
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

TEST_F(ScenesTest, ReplacingLoadUnloadsEveryOtherSceneButKeptObjects) {
  test::TraceLog trace;
  te->loadScene(0);
  te->loadScene(1);
  // Marked before the replacing load starts, which would otherwise remove it along with the
  // loader.
  te->keepAcrossScenes(*te->find("Menu"));
  auto load = te->loadSceneAsync(2, LoadMode::Replace);
  // One frame is enough, since this scene lists no pictures.
  te.step();
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(te->find("Loader"), nullptr);
  EXPECT_NE(te->find("Menu"), nullptr);
  EXPECT_NE(te->find("Level"), nullptr);
  auto scenes = trace.of("scene");
  ASSERT_GE(scenes.size(), 4u);
  // The new scene's "loaded" entry is the last, after whatever the unloading logged.
  EXPECT_EQ(scenes.back()["action"], "loaded");
  EXPECT_EQ(scenes.back()["index"], 2);
}

TEST_F(ScenesTest, UnknownSceneFailsWithoutLoadingAnything) {
  auto load = te->loadSceneAsync(9);
  te.step(3);
  // The load never reports done in these frames, so a caller that polls isDone alone would keep
  // waiting.
  EXPECT_FALSE(load->isDone());
  EXPECT_TRUE(te->loadedScenes().empty());
}

TEST_F(ScenesTest, MissingPictureStillLetsTheSceneLoad) {
  te->registerScene(3, SceneDef{"ads", [](Scene& s) { s.create("Ads"); },
                                [](Engine&) { return std::vector<std::string>{"pics/none"}; }});
  auto load = te->loadSceneAsync(3);
  // A picture that cannot be decoded still counts as dealt with, so it does not hold up the scene;
  // asking for it later gives null.
  te.step(2);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(te->resources().loadSprite("pics/none"), nullptr);
}

// A scene of many pictures, all decoded before its load begins (waiting on the decoders, not
// on a clock), loaded under each pacing.
struct PacingTest : ScenesTest {
  static constexpr int kPictures = 24;
  PacingTest() {
    for (int i = 1; i <= kPictures; ++i) writePng(assets.path() / "many" / (std::to_string(i) + ".png"), 4, 4);
    te->registerScene(5, SceneDef{"many", [](Scene& s) { s.create("Many"); }, [](Engine&) {
                                    std::vector<std::string> v;
                                    for (int i = 1; i <= kPictures; ++i) v.push_back("many/" + std::to_string(i));
                                    return v;
                                  }});
  }
  void decodeAll() {
    te->preloadScene(5);
    // Blocks on each picture's own result, so the cache is full on return however slow the
    // decoders are.
    for (int i = 1; i <= kPictures; ++i) te->resources().preload("many/" + std::to_string(i)).wait();
  }
  // Asks the cache only, without starting or waiting for a decode.
  int cached() {
    int n = 0;
    for (int i = 1; i <= kPictures; ++i) n += te->resources().isCached("many/" + std::to_string(i)) ? 1 : 0;
    return n;
  }
  // Frames until the scene is in, and the progress after each.
  std::vector<float> load() {
    auto l = te->loadSceneAsync(5);
    std::vector<float> progress;
    // The limit of 200 frames turns a load that hangs into a failed size check instead of an
    // endless loop.
    while (!l->isDone() && progress.size() < 200) {
      te.step();
      progress.push_back(l->progress());
    }
    return progress;
  }
};

TEST_F(PacingTest, WindowPacingActivatesAsSoonAsThePicturesAreDecoded) {
  // Set before the load starts; the headless test below sets nothing and gets the one-a-frame
  // pacing.
  te->setLoadPacing(Engine::LoadPacing::AsDecoded);
  decodeAll();
  std::vector<float> progress = load();
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.size(), 1u) << "every picture was in before the load: the first frame activates it";
  EXPECT_LT(progress.size() * 4, static_cast<std::size_t>(kPictures));
  EXPECT_NE(te->find("Many"), nullptr);
}

TEST_F(PacingTest, HeadlessPacingCountsOnePictureAFrameHoweverEarlyTheyAreDecoded) {
  decodeAll();
  std::vector<float> progress = load();
  // The scene is built in the same frame that counts the last picture, so 24 pictures take 24
  // frames, not 25.
  ASSERT_EQ(progress.size(), static_cast<std::size_t>(kPictures));
  // Frame 12, for example, reads 0.9 × 12 / 24 = 0.45. The last frame is left out because it jumps
  // straight to 1.
  for (int k = 1; k < kPictures; ++k)
    EXPECT_FLOAT_EQ(progress[static_cast<std::size_t>(k - 1)], 0.9f * static_cast<float>(k) / kPictures) << "frame " << k;
  EXPECT_FLOAT_EQ(progress.back(), 1);
}

TEST_F(PacingTest, WindowProgressCountsOnlyPicturesAlreadyDecoded) {
  te->setLoadPacing(Engine::LoadPacing::AsDecoded);
  // No decodeAll first: the decoders are still at work while the frames run.
  auto l = te->loadSceneAsync(5);
  l->allowActivation = false;
  for (int frame = 0; frame < 3; ++frame) {
    te.step();
    // Whatever counted had finished when it was counted, so it is in the cache now.
    EXPECT_LE(std::lround(l->progress() / 0.9f * kPictures), cached()) << "frame " << frame;
  }
  // With every decode finished, one more frame must count them all, whatever the first three saw.
  for (int i = 1; i <= kPictures; ++i) te->resources().preload("many/" + std::to_string(i)).wait();
  te.step();
  EXPECT_FLOAT_EQ(l->progress(), 0.9f);
  l->allowActivation = true;
  te.step();
  EXPECT_TRUE(l->isDone());
}

}  // namespace
}  // namespace fark
