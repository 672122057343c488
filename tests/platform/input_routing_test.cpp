// Taps reach the topmost thing that catches touches: UI first, then world targets through
// the camera whose viewport holds the point; drags and pinches are not taps.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

// Builds nested world buttons in the lower half of a 1000 × 2000 screen and a canvas button in the
// upper half, sends touches, and compares the names the click handlers append to clicks. Events
// given by down, move and up are seen by the engine at the next step, while tap and tapEngine
// perform a whole tap. down, move, up and tap count y from the top; tapEngine and the scene's
// positions count it from the bottom. The InputModel tests need no scene and read pointer and
// touch state frame by frame.
struct RoutingTest : ::testing::Test {
  RoutingTest() : te(test::TestEngine::screen(1000, 2000)) {
    te->registerScene(0, SceneDef{"t", [this](Scene& s) { build(s); }, {}});
    te->loadScene(0);
    te.step();
  }
  void build(Scene& s) {
    // A camera on the lower half of the screen looking at world (0,0), 10 units tall.
    auto& camObj = s.create("cam");
    camObj.setPosition({0, 0, -10});
    auto& cam = camObj.add<Camera>();
    cam.viewport = {0, 0, 1, 0.5f};
    // Half the view height: 10 units over 1000 pixels make 100 pixels a unit, with world (0,0) at
    // screen (500, 500).
    cam.orthographicSize = 5;
    cam.layerMask = Camera::layers({8});
    cam.depth = 0;
    auto& picture = s.create("picture");
    // Must be a layer in the camera's mask, as must the area's below.
    picture.setLayer(8);
    picture.setSize({10, 5});
    picture.add<Button>().addClick([this] { clicks.push_back("picture"); });
    auto& area = s.create("area", &picture);
    area.setLayer(8);
    // The picture sits unscaled at the origin, so this is also world (2,1), and the area covers
    // part of its parent.
    area.setLocalPosition({2, 1, 0});
    area.setSize({2, 2});
    area.add<Button>().addClick([this] { clicks.push_back("area"); });

    auto& canvasObj = s.create("canvas");
    canvasObj.add<Canvas>().order = 10;
    auto& button = s.create("button", &canvasObj);
    button.setPosition({500, 1500, 0});
    button.setSize({200, 100});
    button.add<Image>();
    button.add<Button>().addClick([this] { clicks.push_back("button"); });
    auto& label = s.create("label", &button);  // a child image without a button: the click bubbles up
    label.setPosition({500, 1500, 0});
    label.setSize({50, 50});
    label.add<Image>();
    auto& shade = s.create("shade", &canvasObj);
    shade.setPosition({500, 250, 0});
    shade.setSize({1000, 100});
    // Half transparent and without a button, yet it still catches touches while active.
    shade.add<Image>().color.a = 0.5f;
    shade.setActive(false);
  }
  // Declared before te, so it is destroyed after the engine whose click handlers write to it.
  std::vector<std::string> clicks;
  test::TestEngine te;
};

TEST_F(RoutingTest, TapsGoToTheTopmostTarget) {
  test::TraceLog trace;
  // World (2,1) is 2/5 of the way right of centre, 1/5 up, in the lower half's viewport.
  Vec3 areaScreen = te->find("cam")->require<Camera>().worldToScreenPoint({2, 1, 0});
  te.tapEngine(areaScreen.xy());
  // World (-4,-2): inside the picture, which reaches down to -2.5, but left of the area.
  te.tapEngine({100, 300});
  // From the top 500 is 2000 - 500 = 1500 from the bottom, the button's centre.
  te.tap(500, 500);   // the button (top-left coordinates)
  te.tap(510, 505);   // its child image
  // 1900 from the bottom is above both the button and the camera's viewport, so the tap is traced
  // with no target.
  te.tap(900, 100);   // nothing
  EXPECT_EQ(clicks, (std::vector<std::string>{"area", "picture", "button", "button"}));
  auto taps = trace.of("tap");
  ASSERT_EQ(taps.size(), 5u);
  EXPECT_EQ(taps[4]["target"], "none");
  EXPECT_EQ(taps[2]["x"], 500);
  // The trace reports y from the top, as the tap was given, not 1500.
  EXPECT_EQ(taps[2]["y"], 500);
}

TEST_F(RoutingTest, UiThatCatchesTouchesShieldsThePicturesBelow) {
  // Plain find skips inactive objects, and the shade is built switched off.
  te->findIncludingInactive("shade")->setActive(true);
  // 250 from the bottom, the centre of the shade.
  te.tap(500, 1750);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(RoutingTest, DragsAndPinchesAreNotTaps) {
  te.down(100, 1700);
  te.step();
  // Starts on the picture and moves 20 pixels a frame, 200 in all, so distance is what rules out
  // the click.
  for (int i = 1; i <= 10; ++i) {
    te.move(100 + i * 20.f, 1700);
    te.step();
  }
  te.up(300, 1700);
  te.step();
  te.down(100, 1700);
  // The last argument numbers the finger. Neither finger moves, so here it is the second touch
  // that rules out a tap.
  te.down(300, 1700, 1);
  te.step();
  te.up(100, 1700);
  te.up(300, 1700, 1);
  te.step();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(RoutingTest, NonInteractableButtonSwallowsTheTap) {
  te->find("button")->require<Button>().interactable = false;
  te.tap(500, 500);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(RoutingTest, ThePressHookHearsEveryPressThatGoesThroughFirst) {
  // The hook runs before the button's own click handlers, so its entry comes first. An empty
  // function removes it.
  te->setButtonPressHook([this](const Button& b) { clicks.push_back("hook:" + b.gameObject().name()); });
  te.tap(500, 500);
  te->find("button")->require<Button>().interactable = false;
  te.tap(500, 500);  // swallowed: no press, no hook
  te->setButtonPressHook({});
  te->find("button")->require<Button>().interactable = true;
  te.tap(500, 500);
  EXPECT_EQ(clicks, (std::vector<std::string>{"hook:button", "button", "button"}));
}

TEST_F(RoutingTest, AQuickDragInsideOneFrameIsStillADrag) {
  // Press, moves and release can all arrive between two frames on a slow machine.
  te.down(100, 1700);
  for (int i = 1; i <= 10; ++i) te.move(100 + i * 20.f, 1700);
  te.up(300, 1700);
  te.step();
  EXPECT_EQ(te->input().pointerPosition(), te.toEngine(100, 1700)) << "the press is seen where it began";
  // Further frames let the rest of the gesture play out, so a late click would show.
  te.step(3);
  EXPECT_TRUE(clicks.empty());
}

TEST(InputModel, TheFirstTouchIsThePrimaryPointerWhateverItsNumber) {
  test::TestEngine te(test::TestEngine::screen(100, 200));
  te.down(10, 190, 5);
  te.step();
  EXPECT_TRUE(te->input().pointerDown());
  EXPECT_EQ(te->input().pointerPosition(), (Vec2{10, 10}));
  te.down(50, 100, 6);
  // Finger 5 stays primary although 6 is down too: the pointer follows it to (20, 20), not to
  // finger 6 at (50, 100).
  te.move(20, 180, 5);
  te.step();
  EXPECT_TRUE(te->input().pointerHeld());
  EXPECT_EQ(te->input().pointerPosition(), (Vec2{20, 20}));
  // Lifting the primary finger reports pointerUp even though finger 6 is still down.
  te.up(20, 180, 5);
  te.step();
  EXPECT_TRUE(te->input().pointerUp());
}

TEST(InputModel, TouchesReportPositionAndChange) {
  test::TestEngine te(test::TestEngine::screen(100, 200));
  te.down(10, 190);
  te.down(50, 190, 1);
  te.step();
  // A reference, so the same object shows the new state after each step.
  const Input& in = te->input();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_TRUE(in.pointerDown());
  EXPECT_EQ(in.touch(0).position, (Vec2{10, 10}));
  te.move(20, 180);
  te.step();
  EXPECT_FALSE(in.pointerDown());
  EXPECT_TRUE(in.pointerHeld());
  // The change since the previous frame, (20, 20) - (10, 10); the finger that did not move reports
  // zero.
  EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{10, 10}));
  EXPECT_EQ(in.touch(1).deltaPosition, (Vec2{0, 0}));
  te.up(20, 180);
  te.wheel(0.1f);
  te.back();
  te.step();
  EXPECT_TRUE(in.pointerUp());
  EXPECT_FALSE(in.pointerHeld());
  EXPECT_FLOAT_EQ(in.axis("Mouse ScrollWheel"), 0.1f);
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0);
  EXPECT_TRUE(in.backKeyDown());
  // Wheel and back key last one frame, and the lifted touch is gone from the count by now.
  te.step();
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_FALSE(in.backKeyDown());
  EXPECT_FLOAT_EQ(in.axis("Mouse ScrollWheel"), 0);
  EXPECT_THROW(in.touch(3), MissingObject);
}

}  // namespace
}  // namespace fark
