/*
 * Runs short scripts through ScriptReader and ScriptPlayer into a test engine and checks the input
 * the game would see frame by frame. play() feeds the player just before each engine step and
 * stores a snapshot of the input after it; the tests then look frames up by run time, not by
 * index. Scripts count y from the top of the screen and the engine's pointer counts it from the
 * bottom, so expected points are written as H minus the script's y. A second fixture adds a scene
 * with two cameras for commands that name a target instead of a point.
 */
#include "app/ScriptPlayer.h"

#include <gtest/gtest.h>

#include "app/ScriptReader.h"
#include "platform/Camera.h"
#include "tests/support/TestEngine.h"

namespace fark::app {
namespace {

constexpr int W = 1000, H = 2000;

// What the game saw in one frame.
struct Seen {
  double t;
  bool down, up, held, back;
  float wheel;
  std::vector<Touch> touches;
  Vec2 pointer;
};

class ScriptPlayerTest : public ::testing::Test {
 protected:
  ScriptPlayerTest() : te(test::TestEngine::screen(W, H)) {}

  // Plays `script` for `frames` frames the way the runner does, recording each frame's input.
  std::vector<Seen> play(const std::string& script, int frames) {
    // The reader gets the same size as the engine's screen, since it rejects points outside the
    // size it is given.
    ScriptPlayer player(ScriptReader(W, H).parse(script, "test.script"));
    std::vector<Seen> seen;
    // The loop also ends once a quit was requested, so the frame that asked for it is the last one
    // recorded and the result can hold fewer than `frames` entries.
    for (int i = 0; i < frames && !te->quitRequested(); ++i) {
      // Advancing a copy of the clock tells the time of the coming frame without moving the
      // engine's own. The player needs that time before the step, so that input due in the frame
      // is already there when the step runs.
      FixedStep peek = te.clock;
      peek.next();
      player.feed(*te, peek.seconds());
      te.step();
      const Input& in = te->input();
      seen.push_back({te->realTime(), in.pointerDown(), in.pointerUp(), in.pointerHeld(), in.backKeyDown(),
                      in.axis("Mouse ScrollWheel"), in.touches(), in.pointerPosition()});
    }
    // The player is local to this call, so its end state is copied out for the tests to check.
    finished = player.finished();
    return seen;
  }
  // The index of the frame whose run time is t.
  static int frameOf(const std::vector<Seen>& seen, double t) {
    // A frame's time need not equal the decimal in the script bit for bit, hence the tolerance. A
    // time that matches no frame marks the test as failed but still returns an index, because
    // ADD_FAILURE does not stop the caller.
    for (std::size_t i = 0; i < seen.size(); ++i)
      if (std::abs(seen[i].t - t) < 1e-6) return static_cast<int>(i);
    ADD_FAILURE() << "no frame at " << t;
    return 0;
  }

  test::TestEngine te;
  bool finished = false;
};

TEST_F(ScriptPlayerTest, ATapPressesAtItsTimeAndReleasesTheNextFrameWithTheOriginFlipped) {
  auto seen = play("at 0.5 tap 100 300\n", 40);
  const int at = frameOf(seen, 0.5);
  for (int i = 0; i < at; ++i) ASSERT_FALSE(seen[i].down || seen[i].held) << "pressed early, frame " << i;
  EXPECT_TRUE(seen[at].down);
  EXPECT_NEAR(seen[at].t, 0.5, 1e-6);
  // Script y 300 on the 2000 px screen becomes 1700.
  EXPECT_EQ(seen[at].pointer, (Vec2{100, H - 300}));
  EXPECT_FALSE(seen[at].up);
  // Press and release fall in neighbouring frames at the same point, so the game sees both edges
  // of the tap.
  EXPECT_TRUE(seen[at + 1].up);
  EXPECT_EQ(seen[at + 1].pointer, (Vec2{100, H - 300}));
  EXPECT_FALSE(seen[at + 2].held);
  EXPECT_TRUE(finished);
}

TEST_F(ScriptPlayerTest, ADragMovesEveryFrameAlongTheLineAndReleasesAtTheEnd) {
  auto seen = play("at 1 drag 100 200 300 400 0.5\n", 100);
  const int start = frameOf(seen, 1), end = frameOf(seen, 1.5);
  EXPECT_TRUE(seen[start].down);
  EXPECT_EQ(seen[start].pointer, (Vec2{100, H - 200}));
  for (int i = start + 1; i <= end; ++i) {
    // f is the part of the drag already done. At t = 1.25 it is 0.5, which puts the pointer at x =
    // 200 and y = 1800 - 100 = 1700.
    float f = static_cast<float>((seen[i].t - 1.0) / 0.5);
    ASSERT_TRUE(seen[i].held) << i;
    // The frame at the end time still counts as held. The release comes one frame later, so the
    // end point is seen once before the finger lifts.
    ASSERT_FALSE(seen[i].up) << "released early at frame " << i;
    EXPECT_NEAR(seen[i].pointer.x, 100 + 200 * f, 0.01) << i;
    EXPECT_NEAR(seen[i].pointer.y, (H - 200) - 200 * f, 0.01) << i;
  }
  EXPECT_EQ(seen[end].pointer, (Vec2{300, H - 400}));
  EXPECT_TRUE(seen[end + 1].up);
  EXPECT_EQ(seen[end + 1].pointer, (Vec2{300, H - 400}));
}

TEST_F(ScriptPlayerTest, APinchSpreadsTwoFingersAboutItsCentre) {
  auto seen = play("at 0.5 pinch 500 1200 100 300 0.25\n", 60);
  const int start = frameOf(seen, 0.5), end = frameOf(seen, 0.75);
  // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value. The
  // fallback of 0 keeps the indexing in range when a finger is missing.
  auto spread = [](const Seen& s) {
    EXPECT_EQ(s.touches.size(), 2u);
    return s.touches.size() == 2 ? std::abs(s.touches[1].position.x - s.touches[0].position.x) : 0.f;
  };
  EXPECT_NEAR(spread(seen[start]), 100, 0.01);
  EXPECT_NEAR(spread(seen[end]), 300, 0.01);
  for (int i = start; i <= end; ++i) {
    ASSERT_EQ(seen[i].touches.size(), 2u) << i;
    // The fingers stay level, half the spread to each side of x = 500: 450 and 550 at the start,
    // 350 and 650 at the end.
    EXPECT_NEAR((seen[i].touches[0].position.x + seen[i].touches[1].position.x) / 2, 500, 0.01);
    EXPECT_FLOAT_EQ(seen[i].touches[0].position.y, H - 1200);
    EXPECT_FLOAT_EQ(seen[i].touches[1].position.y, H - 1200);
  }
  // Checking the two ends alone would let a sudden jump pass, so two frames on the way are
  // compared as well.
  EXPECT_LT(spread(seen[start + 4]), spread(seen[start + 8])) << "the fingers move apart frame by frame";
  ASSERT_EQ(seen[end + 1].touches.size(), 2u);
  EXPECT_EQ(seen[end + 1].touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(seen[end + 1].touches[1].phase, TouchPhase::Ended);
}

TEST_F(ScriptPlayerTest, WheelBackAndQuitReachTheirFrame) {
  auto seen = play("at 0.1 wheel -0.5\nat 0.2 back\nat 0.3 quit\n", 100);
  EXPECT_FLOAT_EQ(seen[frameOf(seen, 0.1)].wheel, -0.5f);
  // The wheel is a movement of one frame, not a level that stays, so it must read 0 right
  // afterwards.
  EXPECT_FLOAT_EQ(seen[frameOf(seen, 0.1) + 1].wheel, 0);
  EXPECT_TRUE(seen[frameOf(seen, 0.2)].back);
  EXPECT_FALSE(seen[frameOf(seen, 0.2) + 1].back);
  EXPECT_NEAR(seen.back().t, 0.3, 1e-6) << "the run ends with the quit frame";
  EXPECT_TRUE(te->quitRequested());
}

TEST_F(ScriptPlayerTest, ACommandThatCannotBeDoneIsTracedAndTheScriptGoesOn) {
  // Set up before play(), so that errors raised while the script runs are recorded.
  test::TraceLog trace;
  // This fixture loads no scene, so the first two commands find no target. The drag lasts from 0.3
  // to 1.3: the tap at 0.5 falls inside it, while the one at 2 finds the finger free again.
  auto seen = play(
      "at 0.1 tap-object Nowhere\n"
      "at 0.2 tap-diff upper 2\n"
      "at 0.3 drag 10 10 500 500 1\n"
      "at 0.5 tap 20 20\n"  // finger 0 is still dragging
      "at 2 tap 30 40\n",
      150);
  auto errors = trace.of("error");
  ASSERT_EQ(errors.size(), 3u);
  std::string e0 = errors[0]["message"], e1 = errors[1]["message"], e2 = errors[2]["message"];
  EXPECT_NE(e0.find("line 1"), std::string::npos) << e0;
  EXPECT_NE(e0.find("Nowhere"), std::string::npos) << e0;
  EXPECT_NE(e1.find("line 2"), std::string::npos) << e1;
  EXPECT_NE(e1.find("no level on screen"), std::string::npos) << e1;
  EXPECT_NE(e2.find("line 4"), std::string::npos) << e2;
  EXPECT_TRUE(seen[frameOf(seen, 2)].down);
  EXPECT_EQ(seen[frameOf(seen, 2)].pointer, (Vec2{30, H - 40}));
}

// A level as the builder lays it out: templateLevel → side → picture parent → picture and
// five difference areas, and the two cameras that show the sides.
class ScriptTargetsTest : public ScriptPlayerTest {
 protected:
  // The scene is filled by a callback into this fixture, so the camera pointers stay null until
  // build() has run.
  ScriptTargetsTest() {
    te->registerScene(0, SceneDef{"level", [this](Scene& s) { build(s); }, {}});
    te->loadScene(0);
    te.step();
  }
  void build(Scene& s) {
    auto camera = [&](const char* name, Rect viewport, Vec3 at) {
      auto& o = s.create(name);
      o.setPosition(at);
      auto& cam = o.add<Camera>();
      cam.viewport = viewport;
      cam.orthographicSize = 5;
      return &cam;
    };
    // Viewports are fractions of the screen counted from the bottom, so this camera covers pixel
    // rows 1000 to 2000 and the other 0 to 1000. The cameras stand 100 units apart and show 10
    // units each, so neither sees the other's side.
    upperCam = camera("üstkamera", {0, 0.5f, 1, 0.5f}, {0, 0, -10});
    lowerCam = camera("altkamera", {0, 0, 1, 0.5f}, {100, 0, -10});
    auto& builder = s.create("templateLevel");
    for (int side = 0; side < 2; ++side) {
      // Object names repeat under both sides; only the holder's name tells upper from lower.
      auto& holder = s.create(side == 0 ? "upper" : "lower", &builder);
      auto& parent = s.create("pictures", &holder);
      parent.setPosition({side == 0 ? 1.f : 101.f, 2, 0});
      parent.setLocalScale({0.01f, 0.01f, 1});
      s.create("picture", &parent);
      for (int k = 1; k <= 5; ++k) {
        auto& area = s.create("diff" + std::to_string(k), &parent);
        // The areas are spaced 100 local units apart with area 3 in the middle. Area 1 at local x
        // -200 lands at world x 1 - 2 = -1 on the upper side.
        area.setLocalPosition({100.f * static_cast<float>(k - 3), -50, 0});
      }
    }
    auto& button = s.create("Play Button");
    // This position is already in screen pixels: the test expects the tap at exactly (250, 400),
    // with no camera or flip in between.
    button.setPosition({250, 400, 0});
  }
  Camera* upperCam = nullptr;
  Camera* lowerCam = nullptr;
};

TEST_F(ScriptTargetsTest, TapsLandWhereTheCamerasShowTheirTargets) {
  // Area 3 of each side sits at local (0, -50), world (1, 1.5) upper and (101, 1.5) lower. The
  // upper camera shows x -5..5 across 1000 px and y -5..5 on the top half of the screen.
  auto seen = play(
      "at 0.1 tap-diff upper 3\n"
      "at 0.2 tap-diff lower 3\n"
      "at 0.3 tap-picture upper 100 -50\n"
      "at 0.4 tap-object Play Button\n"
      "at 0.5 tap-diff upper 5\n",
      40);
  for (double t : {0.1, 0.2, 0.3, 0.4, 0.5}) EXPECT_TRUE(seen[frameOf(seen, t)].down) << t;
  EXPECT_NEAR(seen[frameOf(seen, 0.1)].pointer.x, 600, 0.01);
  // One world unit is 100 px. World y 1.5 lies 6.5 units above the camera's lower edge at -5,
  // which gives 650 px, plus 1000 for the lower half of the screen.
  EXPECT_NEAR(seen[frameOf(seen, 0.1)].pointer.y, 1000 + 650, 0.01);
  EXPECT_NEAR(seen[frameOf(seen, 0.2)].pointer.x, 600, 0.01);
  EXPECT_NEAR(seen[frameOf(seen, 0.2)].pointer.y, 650, 0.01);
  // (100, -50) in the upper picture's space is world (2, 1.5).
  EXPECT_NEAR(seen[frameOf(seen, 0.3)].pointer.x, 700, 0.01);
  EXPECT_NEAR(seen[frameOf(seen, 0.3)].pointer.y, 1650, 0.01);
  EXPECT_EQ(seen[frameOf(seen, 0.4)].pointer, (Vec2{250, 400}));
  // Area 5 at local (200, -50) is world (3, 1.5).
  EXPECT_NEAR(seen[frameOf(seen, 0.5)].pointer.x, 800, 0.01);
}

TEST_F(ScriptTargetsTest, AnAreaItsCameraDoesNotShowCannotBeTapped) {
  // The camera now shows x 15 to 25, while area 1 sits at world x -1.
  upperCam->gameObject().setPosition({20, 0, -10});  // panned far away from the picture
  test::TraceLog trace;
  auto seen = play("at 0.1 tap-diff upper 1\nat 0.2 tap-object Missing\n", 20);
  auto errors = trace.of("error");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0]["message"].get<std::string>().find("not on screen"), std::string::npos) << errors[0];
  // A target that cannot be resolved must press nothing at all, not fall back to some other point.
  for (auto& s : seen) EXPECT_FALSE(s.down);
}

}  // namespace
}  // namespace fark::app
