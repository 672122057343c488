// Start-up and scene switches: the first run goes straight to level 1, later runs open the
// menu, and every switch runs behind a loading screen whose bar shows the real progress.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "game/flow/LevelStarter.h"
#include "game/flow/SceneSwitcher.h"
#include "platform/ui/Slider.h"
#include "tests/game/GameHarness.h"

namespace fark {
namespace {

using game::SceneSwitcher;
using test::GameHarness;

bool loaded(Engine& e, int index) { return e.sceneByIndex(index) != nullptr; }

// Steps until scene `index` is loaded, recording the loader's bar on the way.
std::vector<float> runUntilLoaded(GameHarness& g, int index, int maxFrames = 600) {
  std::vector<float> bar;
  for (int i = 0; i < maxFrames && !loaded(*g.te, index); ++i) {
    if (GameObject* b = g.te->find("ProgressBar")) bar.push_back(b->require<Slider>().value());
    g.te.step();
  }
  return bar;
}

TEST(StartUp, TheFirstRunGoesStraightToLevelOneAndTheNextShowsTheMenu) {
  test::TempDir data;
  {
    GameHarness g(1080, 1920, test::realAssets(), data.str());
    g.te->loadScene(0);
    std::vector<float> bar = runUntilLoaded(g, 2);
    ASSERT_TRUE(loaded(*g.te, 2));
    g.te.step();
    EXPECT_FALSE(loaded(*g.te, 0)) << "the loader goes once the level is in";
    EXPECT_TRUE(loaded(*g.te, 3)) << "the ad scene came in beside it";
    EXPECT_TRUE(test::eventsWith(g.trace, "scene", "index", 1).empty()) << "no menu on the first run";
    EXPECT_EQ(g.te->prefs().getInt("activeLevel"), 1);
    EXPECT_EQ(g.te->prefs().getInt("aciksahne"), 0);
    if (test::haveRealAssets()) {
      // The bar moves through real values as the level's pictures decode.
      std::vector<float> distinct;
      for (float v : bar)
        if (distinct.empty() || v != distinct.back()) distinct.push_back(v);
      EXPECT_GE(distinct.size(), 5u);
      EXPECT_TRUE(std::is_sorted(distinct.begin(), distinct.end()));
      EXPECT_FLOAT_EQ(bar.back(), 1);
    }
  }
  {
    GameHarness g(1080, 1920, test::realAssets(), data.str());
    g.te->prefs().setInt("aciksahne", 1);
    g.te->loadScene(0);
    runUntilLoaded(g, 1);
    g.te.step(3);
    EXPECT_TRUE(loaded(*g.te, 1));
    EXPECT_FALSE(loaded(*g.te, 2));
    EXPECT_EQ(g.te->prefs().getInt("activeLevel"), 1);
    EXPECT_EQ(g.te->prefs().getInt("aciksahne"), 0) << "every cold start opens the main screen";
  }
}

void writePng(const std::filesystem::path& p) {
  std::filesystem::create_directories(p.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  IMG_SavePNG(s, p.string().c_str());
  SDL_FreeSurface(s);
}

// A switch between two made-up scenes: the old one holds the switcher and its bar, the new
// one has two pictures to decode.
struct Switch : ::testing::Test {
  Switch() : te(config()) {
    writePng(assets.path() / "a.png");
    writePng(assets.path() / "b.png");
    te->registerScene(0, SceneDef{"old", [this](Scene& s) { build(s); }, {}});
    te->registerScene(1, SceneDef{"new", [](Scene& s) { s.create("New"); },
                                  [](Engine&) { return std::vector<std::string>{"a", "b"}; }});
    te->registerScene(3, SceneDef{"ads", [](Scene& s) { s.create("Ads"); }, {}});
    te->loadScene(0);
    te.step();
  }
  EngineConfig config() {
    EngineConfig c;
    c.assetDir = assets.str();
    return c;
  }
  void build(Scene& s) {
    GameObject& screen = s.create("Screen");
    screen.setActive(false);
    GameObject& bar = s.create("Bar");
    flow = &s.create("Flow").add<SceneSwitcher>();
    flow->slider = &bar.add<Slider>();
    flow->loadingScreen = &screen;
  }
  float bar() { return flow->slider->value(); }
  test::TempDir assets;
  test::TestEngine te;
  SceneSwitcher* flow = nullptr;
};

TEST_F(Switch, TheBarShowsProgressOverNineTenthsAndTheOldSceneGoesLast) {
  flow->switchScene("1,0");
  te.step();  // the switch begins at the end of this frame
  EXPECT_TRUE(te->findIncludingInactive("Screen")->activeSelf());
  EXPECT_FLOAT_EQ(bar(), 0);
  te.step();  // one of two pictures decoded: progress 0.45
  EXPECT_FLOAT_EQ(bar(), 0.5f);
  te.step();  // both: progress 0.9, the bar is full and the scene may activate
  EXPECT_FLOAT_EQ(bar(), 1);
  EXPECT_FALSE(loaded(*te, 1));
  EXPECT_TRUE(loaded(*te, 0));
  te.step();  // the new scene arrives, and in that frame the old one goes
  EXPECT_TRUE(loaded(*te, 1));
  EXPECT_FALSE(loaded(*te, 0));
}

TEST_F(Switch, AnOpeningSceneWithoutAnAdManagerBringsTheAdSceneIn) {
  // The switcher on this scene woke without an ad manager kept anywhere.
  te.step(3);
  EXPECT_TRUE(loaded(*te, 3));
}

TEST_F(Switch, ASwitchTextThatIsNotTwoNumbersLoadsNothing) {
  test::TraceLog trace;
  for (const char* text : {"1;0", "x,0", "1,", "", "1,0,2"}) {
    te->guard("switch", [&] { flow->switchScene(text); });
    te.step(4);
  }
  EXPECT_FALSE(loaded(*te, 1));
  EXPECT_EQ(trace.of("error").size(), 5u);
}

TEST(MenuToLevel, TheChosenLevelIsStoredBeforeTheLevelSceneBuildsIt) {
  REQUIRE_REAL_ASSETS();
  GameHarness g;
  g.te->prefs().setInt("activeLevel", 3);
  g.te->loadScene(1);
  g.te.step(2);
  game::LevelStarter* picker = nullptr;
  g.te->sceneByIndex(1)->forEach([&](GameObject& o) {
    if (!picker) picker = o.get<game::LevelStarter>();
  });
  ASSERT_NE(picker, nullptr) << "the menu starts levels through LevelStarter";
  picker->startLevel(17);
  EXPECT_EQ(g.te->prefs().getInt("activeLevel"), 17);
  runUntilLoaded(g, 2);
  g.te.step();
  EXPECT_FALSE(loaded(*g.te, 1));
  EXPECT_EQ(g.text("LevelNumber"), "17");
  EXPECT_TRUE(g.analytics->events.empty()) << "entering a level from the menu reports nothing";
}

}  // namespace
}  // namespace fark
