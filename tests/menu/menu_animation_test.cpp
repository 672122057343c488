// The menu's animations: the opening on the remembered screen, the screen switch and the
// refusal of a switch while one runs, and main-button slides timed by their distance.
#include <gtest/gtest.h>

#include "game/menu/MenuAnimations.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/menu/MenuFixture.h"

namespace fark::game {
namespace {

using menutest::Menu;

// Runs the menu on a clock stepped frame by frame and reads positions, scales and activity from
// its objects. The real menu scene comes from the shared fixture, whose constructor takes the
// stored values, so the screen to open is settled before the first frame; the animation component
// supplies the resting places to compare with. A second, hand-built scene gives two buttons known
// distances, so that their slide times can be worked out. The last test opens the settings panel
// over the real menu and checks what the dark background lets through.
TEST(MenuAnimations, TheFirstRunOpensTheMainScreenWithButtonsRisingAndTheTitleOvershooting) {
  FARK_NEED_ASSETS();
  Menu m({{"activeLevel", 4}});
  EXPECT_TRUE(m.anim().isSwiping);
  GameObject& play = m.object("PlayButton");
  GameObject& settings = m.object("SettingsButton");
  GameObject& title = m.object("TitleGraphic");
  // Local positions count from the screen's centre with y upwards, so a screen 1920 high ends at
  // -960 and 960. Testing Play's top edge and Settings' bottom edge proves that the whole button
  // is out of view, not just its middle.
  EXPECT_LT(play.localPosition().y + play.size().y / 2, -960) << "below the screen";
  EXPECT_GT(settings.localPosition().y - settings.size().y / 2, 960) << "above the screen";
  float biggest = 0;
  // 90 frames of 1/60 s make 1.5 s. The largest scale is kept while stepping because the overshoot
  // is gone once the menu settles, when the scale is 1 again.
  for (int k = 0; k < 90; ++k) {
    m.te.step();
    biggest = std::max(biggest, title.localScale().x);
  }
  EXPECT_GT(biggest, 1.05f) << "the title grows past its size and settles";
  m.settle();
  EXPECT_FALSE(m.anim().isSwiping);
  EXPECT_NEAR(title.localScale().x, 1, 1e-4);
  EXPECT_EQ(play.localPosition().xy(), m.anim().mainButtonsShown[0]);
  EXPECT_EQ(settings.localPosition().xy(), m.anim().mainButtonsShown[3]);
  EXPECT_EQ(m.anim().openScreen, MenuAnimations::Screen::Main);
  EXPECT_FALSE(m.object("LevelSelect").activeSelf());
}

TEST(MenuAnimations, TheOpeningScreenFollowsTheStoredChoice) {
  FARK_NEED_ASSETS();
  const float W = 1080, centre = W / 2;
  // The two screens lie side by side, 1080 apart. With 1 stored the level select stands at 540 and
  // the main screen at -540; with 0 the main screen is at 540 and the level select, still
  // inactive, at 1620.
  for (int stored : {0, 1}) {
    Menu m({{"activeLevel", 4}, {"aciksahne", stored}});
    m.settle();
    GameObject& main = m.object("MainScreen");
    GameObject& select = m.object("LevelSelect");
    if (stored) {
      EXPECT_EQ(m.anim().openScreen, MenuAnimations::Screen::LevelSelect);
      EXPECT_TRUE(select.activeSelf());
      EXPECT_FLOAT_EQ(select.position().x, centre);
      EXPECT_FLOAT_EQ(main.position().x, centre - W) << "the main screen waits off to the left";
      EXPECT_EQ(m.object("NextPageButton").localPosition().xy(), m.anim().levelSelectButtonsShown[2]);
    } else {
      EXPECT_EQ(m.anim().openScreen, MenuAnimations::Screen::Main);
      EXPECT_FALSE(select.activeSelf());
      EXPECT_FLOAT_EQ(main.position().x, centre);
      EXPECT_FLOAT_EQ(select.position().x, centre + W);
    }
  }
}

TEST(MenuAnimations, TheSwitchIsIgnoredWhileAnAnimationRunsAndReturnsButtonsToTheSamePlaces) {
  FARK_NEED_ASSETS();
  Menu m({{"activeLevel", 4}});
  m.te.stepSeconds(0.2);
  // If the opening were already over, the click below would be an ordinary switch and the test
  // would fail for the wrong reason.
  ASSERT_TRUE(m.anim().isSwiping);
  m.click("PlayButton");  // during the opening
  m.te.stepSeconds(3);
  EXPECT_EQ(m.anim().openScreen, MenuAnimations::Screen::Main);
  // Asks has() and not getInt(), since a stored 0 would also mean that something had been written.
  EXPECT_FALSE(m.te->prefs().has("aciksahne")) << "nothing switched, nothing stored";

  m.settle();
  // Taken at rest before the first switch and compared after the way back: a place remembered in
  // mid-slide would leave the button shifted after the round trip.
  const Vec3 playShown = m.object("PlayButton").localPosition();
  m.tap("PlayButton");
  EXPECT_EQ(m.te->prefs().getInt("aciksahne"), 1);
  // Half a second in, the switch is still running, so the click on Back must neither turn it round
  // nor be carried out later.
  m.te.stepSeconds(0.5);
  m.click("LevelSelectBackButton");  // still switching
  m.settle();
  EXPECT_EQ(m.anim().openScreen, MenuAnimations::Screen::LevelSelect);
  EXPECT_TRUE(m.object("LevelSelect").activeSelf());
  EXPECT_FLOAT_EQ(m.object("LevelSelect").position().x, 540);
  EXPECT_FLOAT_EQ(m.object("MainScreen").position().x, 540 - 1080);

  const Vec3 backShown = m.object("LevelSelectBackButton").localPosition();
  m.tap("LevelSelectBackButton");
  EXPECT_EQ(m.te->prefs().getInt("aciksahne"), 0);
  m.settle();
  EXPECT_EQ(m.anim().openScreen, MenuAnimations::Screen::Main);
  EXPECT_FLOAT_EQ(m.object("MainScreen").position().x, 540);
  EXPECT_EQ(m.object("PlayButton").localPosition(), playShown);
  EXPECT_TRUE(m.object("LevelSelect").activeSelf()) << "the level select stays active, off to the right";

  m.tap("PlayButton");
  m.settle();
  EXPECT_EQ(m.anim().openScreen, MenuAnimations::Screen::LevelSelect);
  EXPECT_EQ(m.object("LevelSelectBackButton").localPosition(), backShown);
}

// A small menu whose main buttons stand at chosen distances from their hidden places.
struct SlideTimes : ::testing::Test {
  // The load has to be in the body: te is built first, then far and near get their null
  // initialisers, and the body runs last, so the pointers that build() stores are kept. The
  // builder captures this, so the fixture must not move.
  SlideTimes() : te(fark::test::TestEngine::screen(1080, 1920)) {
    te->registerScene(1, SceneDef{"menu", [this](Scene& s) { build(s); }, {}});
    te->loadScene(1);
  }
  GameObject& make(Scene& s, GameObject* parent, const char* name, Vec2 at, float h = 100) {
    GameObject& o = s.create(name, parent);
    o.setLocalPosition({at.x, at.y, 0});
    o.setSize({200, h});
    return o;
  }
  void build(Scene& s) {
    auto& anim = s.create("Animations").add<MenuAnimations>();
    GameObject& canvas = s.create("Canvas");
    canvas.add<Canvas>();
    GameObject& main = make(s, &canvas, "MainScreen", {540, 960}, 1920);
    GameObject& select = make(s, &canvas, "LevelSelect", {540, 960}, 1920);
    select.setActive(false);
    // Hidden at -(960 + 0.6 × 100) = -1020: 1297 and 648.5 units away.
    far = &make(s, &main, "Far", {0, 277});
    near = &make(s, &main, "Near", {0, -371.5f});
    anim.inMenuScene = true;
    anim.mainButtonSeconds = 2;
    anim.mainButtonGap = 0.1f;
    // With a linear curve a button first touches its shown place at the end of its slide. A curve
    // that overshoots would pass it earlier, and the test would record too short a time.
    anim.mainButtonCurve = Curve::linear();
    // The order decides who starts first: far at once, near one gap of 0.1 s later.
    anim.mainButtons = {far, near};
    anim.settingsButton = &make(s, &main, "Settings", {400, 850});
    anim.titleGraphic = &make(s, &main, "Title", {0, 600});
    anim.magnifiers = &make(s, &main, "Glasses", {0, -700});
    anim.mainMenu = &main;
    anim.levelSelect = &select;
    for (const char* n : {"B0", "B1", "B2", "B3"}) anim.levelSelectButtons.emplace_back(&make(s, &select, n, {100, 500}));
  }
  fark::test::TestEngine te;
  GameObject* far = nullptr;
  GameObject* near = nullptr;
};

TEST_F(SlideTimes, AMainButtonsSlideTakesTimeInProportionToItsDistance) {
  te.step();  // the opening sends both out of view
  // The loop below takes any y other than -1020 as the start of a slide, so both buttons must
  // stand there first.
  ASSERT_FLOAT_EQ(far->localPosition().y, -1020);
  ASSERT_FLOAT_EQ(near->localPosition().y, -1020);
  struct Watch {
    GameObject* button;
    float shownY;
    // -1 means not seen yet; a button that does not arrive keeps it and fails the time check.
    double started = -1, took = -1;
  };
  Watch watches[] = {{far, 277}, {near, -371.5f}};
  for (int k = 0; k < 600; ++k) {
    te.step();
    for (Watch& w : watches) {
      float y = w.button->localPosition().y;
      // The change is first seen after the slide's first frame has run, so one frame is taken off
      // to get the start.
      if (w.started < 0 && y != -1020) w.started = te.now() - 1.0 / 60;
      if (w.started >= 0 && w.took < 0 && std::fabs(y - w.shownY) < 1e-3f) w.took = te.now() - w.started;
    }
  }
  // Times are read once per frame, hence a tolerance of one and a half frames, 25 ms. 1297 units
  // in 2 s are 648.5 units per second, which gives the near button 1 s.
  EXPECT_NEAR(watches[0].took, 2.0, 1.5 / 60) << "1297 units take the whole travel time";
  EXPECT_NEAR(watches[1].took, 1.0, 1.5 / 60) << "half the way, half the time";
  EXPECT_NEAR(watches[1].started - watches[0].started, 0.1, 1.5 / 60) << "the second starts after the gap";
}

}  // namespace
}  // namespace fark::game

namespace fark::game {
namespace {

TEST(MenuSettings, TheSettingsPanelDropsOverTheMenuAndItsSwitchesStoreTheirState) {
  FARK_NEED_ASSETS();
  menutest::Menu m({{"activeLevel", 4}});
  m.settle();
  GameObject& panel = m.object("SettingsPanel");
  // size() is unscaled, so half the height is multiplied by the world scale to find the panel's
  // bottom edge.
  EXPECT_GT(panel.position().y - panel.size().y * panel.lossyScale().y / 2, 1920) << "waits above the screen";
  m.tap("SettingsButton");
  m.te.stepSeconds(0.6);
  EXPECT_FLOAT_EQ(panel.position().y, 960);
  EXPECT_NEAR(m.object("MenuDarkness").require<Image>().alpha(), 0.5f, 1e-4);

  m.tap("MusicSwitch");
  m.tap("VibrationSwitch");
  // The two keys have opposite senses: 1 under musicmuted means off, 1 under vibration means on.
  EXPECT_EQ(m.te->prefs().getInt("musicmuted"), 1);
  EXPECT_EQ(m.te->prefs().getInt("vibration"), 1);
  m.tap("PlayButton");  // under the dark background: not reachable
  m.te.stepSeconds(1.5);
  EXPECT_EQ(m.anim().openScreen, MenuAnimations::Screen::Main);

  m.tap("SettingsCloseButton");
  m.te.stepSeconds(0.6);
  EXPECT_GT(panel.position().y, 1920);
  // The image must give up its touches on closing, or it would swallow the tap on Play below.
  EXPECT_FALSE(m.object("MenuDarkness").require<Image>().catchesTouches);
  m.tap("PlayButton");
  EXPECT_EQ(m.te->prefs().getInt("aciksahne"), 1) << "the menu takes taps again";
}

}  // namespace
}  // namespace fark::game
