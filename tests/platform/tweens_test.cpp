// Tweens: easing shapes, zero durations, dying targets, jumps and curves.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Easing.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

// Each test gets a fresh engine and loads scene 0 in SetUp. The scene's builder runs during that
// load and fills obj, which is null before it; the tests then use obj without checking it.
struct TweensTest : ::testing::Test {
  void SetUp() override {
    te->registerScene(0, SceneDef{"t", [this](Scene& s) { obj = &s.create("o"); }, {}});
    te->loadScene(0);
  }
  GameObject* obj = nullptr;
  test::TestEngine te;
};

TEST(Easing, ShapesMatchTheirDefinitions) {
  struct Case {
    EaseKind kind;
    float t, want;
  } cases[] = {
      {EaseKind::OutQuad, 0.5f, 0.75f},       {EaseKind::Linear, 0.3f, 0.3f},
      {EaseKind::InSine, 0.5f, 0.29289f},     {EaseKind::InOutSine, 0.25f, 0.14645f},
      {EaseKind::InOutSine, 0.5f, 0.5f},      {EaseKind::OutBack, 1.f, 1.f},
      {EaseKind::OutBack, 0.f, 0.f},          {EaseKind::InQuad, 0.5f, 0.25f},
  };
  // Some wanted values worked out: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutSine at 0.25
  // is (1 - cos(pi / 4)) / 2 = 0.14645.
  for (auto& c : cases) EXPECT_NEAR(Ease(c.kind).apply(c.t), c.want, 1e-4) << int(c.kind) << " at " << c.t;
  float peak = 0;
  // The highest point lies inside the range, near t = 0.58, so the ends alone cannot show it; 1001
  // samples come close enough for the tolerance.
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, easeOutBack(i / 1000.f));
  EXPECT_NEAR(peak, 1.1f, 0.005f) << "OutBack with 1.70158 overshoots by about 10 %";
}

TEST(Easing, CurvePassesThroughItsKeys) {
  Curve c({{0, 0, 0, 0}, {0.5f, 0.8f, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(c.evaluate(0), 0);
  EXPECT_FLOAT_EQ(c.evaluate(0.5f), 0.8f);
  EXPECT_FLOAT_EQ(c.evaluate(1), 1);
  // Between keys only the bounds are checked, which leaves the exact shape of the curve open.
  EXPECT_GT(c.evaluate(0.25f), 0);
  EXPECT_LT(c.evaluate(0.25f), 0.8f);
}

TEST_F(TweensTest, MovesInGameTimeWithTheDefaultEase) {
  tween::move(*obj, {100, 0, 0}, 1.0);
  te.stepSeconds(0.5);
  // Halfway through, a linear move would be at 50; 75 is OutQuad's 0.75 of the 100 units.
  EXPECT_NEAR(obj->position().x, 75, 0.01);
  te.stepSeconds(0.5);
  EXPECT_FLOAT_EQ(obj->position().x, 100);
  EXPECT_EQ(te->tweens().count(), 0u);
}

TEST_F(TweensTest, ZeroDurationSetsAtOnce) {
  tween::scale(*obj, {10, 10, 0}, 0);
  // No frame is stepped before this check, so the call itself must have set the scale.
  EXPECT_EQ(obj->localScale(), (Vec3{10, 10, 0}));
}

TEST_F(TweensTest, TweenOnADestroyedTargetStopsSilently) {
  test::TraceLog trace;
  auto& sr = obj->add<SpriteRenderer>();
  tween::fade(sr, 0, 1);
  tween::move(*obj, {1, 1, 0}, 1);
  te.stepSeconds(0.2);
  // Both tweens are 0.2 s into their 1 s here. The 2 s that follow run past their ends, so a tween
  // that still held on to its target would show up in the count or as a traced error.
  te->destroy(*obj);
  te.stepSeconds(2);
  EXPECT_EQ(te->tweens().count(), 0u);
  EXPECT_TRUE(trace.of("error").empty());
}

TEST_F(TweensTest, JumpRisesByItsHeightAndLandsOnTheTarget) {
  obj->setPosition({0, 0, 0});
  // Start and target are the same point, so any height seen comes from the jump alone. With linear
  // easing the top falls at half the time.
  tween::jump(*obj, {0, 0, 0}, 10, 1, 1.0, Ease(EaseKind::Linear));
  te.stepSeconds(0.5);
  EXPECT_NEAR(obj->position().y, 10, 0.2);
  te.stepSeconds(0.6);
  EXPECT_FLOAT_EQ(obj->position().y, 0);
}

TEST_F(TweensTest, ViewportTweenChangesOnlyWhatItIsGiven) {
  auto& cam = obj->add<Camera>();
  cam.viewport = {1, 0.2f, 0.96f, 0.355f};
  tween::viewport(cam, {0.02f, 0.2f, 0.96f, 0.355f}, 0.33);
  // The step outlasts the 0.33 s tween, so the end value is compared exactly. Only x differs
  // between the two rectangles.
  te.stepSeconds(0.5);
  EXPECT_EQ(cam.viewport, (Rect{0.02f, 0.2f, 0.96f, 0.355f}));
}

TEST_F(TweensTest, CompletionCallbackRunsOnceAtTheEnd) {
  int done = 0;
  auto id = tween::moveLocal(*obj, {0, 5, 0}, 0.3);
  tween::onComplete(id, [&] { ++done; });
  // The checks fall at 0.2 s, before the 0.3 s end, at 0.4 s, just after it, and at 1.4 s, where a
  // repeated call would show.
  te.stepSeconds(0.2);
  EXPECT_EQ(done, 0);
  te.stepSeconds(0.2);
  EXPECT_EQ(done, 1);
  te.stepSeconds(1);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace fark
