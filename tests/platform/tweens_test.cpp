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

// Checks easing functions and curves at chosen points, then runs tweens on one object and reads
// its properties after each stretch of stepped game time. The fixture's scene builder supplies
// that object, so the scene has to be loaded before a test uses it. Expected positions follow from
// the easing values tested first.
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
  for (auto& c : cases) EXPECT_NEAR(Ease(c.kind).apply(c.t), c.want, 1e-4) << int(c.kind) << " at " << c.t;
  float peak = 0;
  // Samples the whole range in steps of 0.001, since the highest point lies between the ends,
  // where the value is 0 and 1.
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, easeOutBack(i / 1000.f));
  EXPECT_NEAR(peak, 1.1f, 0.005f) << "OutBack with 1.70158 overshoots by about 10 %";
}

TEST(Easing, CurvePassesThroughItsKeys) {
  Curve c({{0, 0, 0, 0}, {0.5f, 0.8f, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(c.evaluate(0), 0);
  EXPECT_FLOAT_EQ(c.evaluate(0.5f), 0.8f);
  EXPECT_FLOAT_EQ(c.evaluate(1), 1);
  // Both tangents of this segment are flat, so halfway along it the value is 0.4, strictly between
  // the two keys.
  EXPECT_GT(c.evaluate(0.25f), 0);
  EXPECT_LT(c.evaluate(0.25f), 0.8f);
}

TEST(Easing, CurveFollowsItsTangentsBetweenKeys) {
  // Segments of unequal length, tangents neither zero nor equal. Halfway along a Hermite
  // segment of length d the value is (p0 + p1) / 2 + d (m0 - m1) / 8; a quarter of the way it
  // is 27/32 p0 + 9/64 d m0 + 5/32 p1 - 3/64 d m1.
  const Curve c({{0, 0, 0, 2}, {0.25f, 0.5f, 1, 1}, {1, 1, 0, 0}});
  // Halfway points weigh both end values alike and would miss a swap of them; the quarter point
  // would not. It lies at 0.25 + 0.75 / 4 = 0.4375, and its last term drops out because the final
  // tangent is 0.
  struct Case {
    float t, want;
  } cases[] = {
      {0.125f, 0.25f + 0.25f * (2 - 1) / 8},                              // 0.28125
      {0.625f, 0.75f + 0.75f * (1 - 0) / 8},                              // 0.84375
      {0.4375f, 27.f / 32 * 0.5f + 9.f / 64 * 0.75f * 1 + 5.f / 32 * 1},  // 0.68359375
  };
  for (const Case& k : cases) EXPECT_NEAR(c.evaluate(k.t), k.want, 1e-5f) << "at " << k.t;
  // The buttons' curve, halfway along each of its segments: held back at first by the flat
  // start, then over the target by the overshoot's tangent.
  const Curve buttons = Curve::easeInOut();
  // The expected values correspond to a middle key at 0.7 with value 1.06 and slope 0.6: half of
  // 1.06 is 0.53, and halfway from 1.06 to 1 is 1.03.
  EXPECT_NEAR(buttons.evaluate(0.35f), 0.53f + 0.7f * (0 - 0.6f) / 8, 1e-5f);  // 0.4775
  EXPECT_NEAR(buttons.evaluate(0.85f), 1.03f + 0.3f * (0.6f - 0) / 8, 1e-5f);   // 1.0525
}

TEST_F(TweensTest, ATweenOnTheButtonsCurveTakesItsShape) {
  tween::move(*obj, {100, 0, 0}, 1.0, Ease(Curve::easeInOut()));
  // The tween lasts one second, so elapsed seconds equal the curve's time: 0.4775 of 100 here,
  // then 1.0525 of it at 0.85.
  te.stepSeconds(0.35);
  EXPECT_NEAR(obj->position().x, 47.75, 0.01);
  te.stepSeconds(0.5);
  EXPECT_NEAR(obj->position().x, 105.25, 0.01) << "past the target before it settles";
  te.stepSeconds(0.15);
  EXPECT_FLOAT_EQ(obj->position().x, 100);
}

TEST_F(TweensTest, MovesInGameTimeWithTheDefaultEase) {
  tween::move(*obj, {100, 0, 0}, 1.0);
  te.stepSeconds(0.5);
  // Three quarters of the way at half time, as OutQuad gives: 1 - 0.5 * 0.5 = 0.75.
  EXPECT_NEAR(obj->position().x, 75, 0.01);
  te.stepSeconds(0.5);
  EXPECT_FLOAT_EQ(obj->position().x, 100);
  EXPECT_EQ(te->tweens().count(), 0u);
}

TEST_F(TweensTest, ZeroDurationSetsAtOnce) {
  // No step follows, so the value has to be set inside the call itself.
  tween::scale(*obj, {10, 10, 0}, 0);
  EXPECT_EQ(obj->localScale(), (Vec3{10, 10, 0}));
}

// One tween targets a component and the other its object, so both kinds of target disappear
// midway. Stepping two seconds goes well past both durations.
TEST_F(TweensTest, TweenOnADestroyedTargetStopsSilently) {
  test::TraceLog trace;
  auto& sr = obj->add<SpriteRenderer>();
  tween::fade(sr, 0, 1);
  tween::move(*obj, {1, 1, 0}, 1);
  te.stepSeconds(0.2);
  te->destroy(*obj);
  te.stepSeconds(2);
  EXPECT_EQ(te->tweens().count(), 0u);
  EXPECT_TRUE(trace.of("error").empty());
}

TEST_F(TweensTest, JumpRisesByItsHeightAndLandsOnTheTarget) {
  obj->setPosition({0, 0, 0});
  // Start and target are the same, so any height seen comes from the jump alone. With linear
  // easing the top is reached at half time.
  tween::jump(*obj, {0, 0, 0}, 10, 1, 1.0, Ease(EaseKind::Linear));
  te.stepSeconds(0.5);
  EXPECT_NEAR(obj->position().y, 10, 0.2);
  te.stepSeconds(0.6);
  EXPECT_FLOAT_EQ(obj->position().y, 0);
}

TEST_F(TweensTest, ViewportTweenChangesOnlyWhatItIsGiven) {
  auto& cam = obj->add<Camera>();
  // Only x differs from the target, so the exact comparison at the end also shows that the other
  // three values were left as they were.
  cam.viewport = {1, 0.2f, 0.96f, 0.355f};
  tween::viewport(cam, {0.02f, 0.2f, 0.96f, 0.355f}, 0.33);
  te.stepSeconds(0.5);
  EXPECT_EQ(cam.viewport, (Rect{0.02f, 0.2f, 0.96f, 0.355f}));
}

TEST_F(TweensTest, CompletionCallbackRunsOnceAtTheEnd) {
  int done = 0;
  auto id = tween::moveLocal(*obj, {0, 5, 0}, 0.3);
  tween::onComplete(id, [&] { ++done; });
  // The tween lasts 0.3 seconds: at 0.2 it is still running, at 0.4 it has ended, and the further
  // second would expose a repeated call.
  te.stepSeconds(0.2);
  EXPECT_EQ(done, 0);
  te.stepSeconds(0.2);
  EXPECT_EQ(done, 1);
  te.stepSeconds(1);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace fark
