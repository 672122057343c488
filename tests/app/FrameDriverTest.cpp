/*
 * Checks when a FrameDriver ends a run, which frames it saves as screenshots and how it feeds
 * scripted input, by stepping a test engine at 60 frames a second. The helper run() alternates the
 * two sides: the driver acts between frames, then the engine steps, until a quit is requested or
 * the frame limit is reached. A fake renderer counts the draws and notes the count with each saved
 * path, which tells the tests which frame a picture shows. That renderer is declared after the
 * engine and so destroyed before it, which is why tests detach it at their end.
 */
#include "app/FrameDriver.h"

#include <gtest/gtest.h>

#include "platform/render/DrawList.h"
#include "tests/support/TestEngine.h"

namespace fark::app {
namespace {

// Remembers at which frame each screenshot was asked for.
class FakeRenderer : public Renderer {
 public:
  void draw(const DrawList&) override { ++drawn; }
  bool savePng(const std::string& path) override {
    // Noted even when ok is false, so saved lists the attempts, not the successes.
    saved.push_back({drawn, path});
    return ok;
  }
  int drawn = 0;
  bool ok = true;
  std::vector<std::pair<int, std::string>> saved;
};

// Steps the engine the way the headless runner does; returns the frames run.
int run(test::TestEngine& te, FrameDriver& driver, int maxFrames) {
  auto next = [&] {
    // Looks ahead on a copy: calling next() on the engine's own clock would advance it an extra
    // time.
    FixedStep peek = te.clock;
    peek.next();
    return peek.seconds();
  };
  // The driver gets a turn before the first frame too; without it a quit at second 0 could not end
  // the run with 0 frames.
  driver.between(*te, next());
  int frames = 0;
  while (!te->quitRequested() && frames < maxFrames) {
    te.step();
    ++frames;
    driver.between(*te, next());
  }
  return frames;
}

TEST(FrameDriverTest, QuitAfterEndsOnTheFrameThatReachesItsSecond) {
  // 0.51 s falls between frame 30 at 0.5 s and frame 31 at about 0.517 s, so the run ends on frame
  // 31.
  for (auto [seconds, frames] : {std::pair{0.5, 30}, {1.0, 60}, {0.51, 31}, {0.0, 0}}) {
    test::TestEngine te;
    FrameDriver driver(nullptr, seconds, {});
    EXPECT_EQ(run(te, driver, 1000), frames) << seconds;
    EXPECT_TRUE(te->quitRequested());
  }
}

TEST(FrameDriverTest, TheScreenshotIsTheFrameDrawnAtItsSecondAndIsTakenOnce) {
  test::TestEngine te;
  FakeRenderer renderer;
  te->setRenderer(&renderer);
  // The run goes on for a second after the picture is due, leaving 60 more frames in which a
  // repeated save would show up.
  FrameDriver driver(nullptr, 2.0, {ScreenshotRequest{1.0, "/tmp/shot.png"}});
  run(te, driver, 1000);
  ASSERT_EQ(renderer.saved.size(), 1u);
  EXPECT_EQ(renderer.saved[0].first, 60) << "the 60th frame is the one drawn at second 1";
  EXPECT_EQ(renderer.saved[0].second, "/tmp/shot.png");
  EXPECT_TRUE(driver.screenshotTaken());
  EXPECT_FALSE(driver.screenshotFailed());
  te->setRenderer(nullptr);
}

TEST(FrameDriverTest, EveryScreenshotIsWrittenAtItsOwnSecondInTheOrderOfTheRun) {
  test::TestEngine te;
  FakeRenderer renderer;
  te->setRenderer(&renderer);
  // Given out of order, with two requests for the same second: they are served by time, and the
  // two at 2.0 keep their given order on frame 120.
  FrameDriver driver(nullptr, 3.0, {{2.0, "/tmp/late.png"}, {0.5, "/tmp/early.png"}, {2.0, "/tmp/same.png"}});
  EXPECT_FALSE(driver.wantsDrawing(0.25));
  EXPECT_TRUE(driver.wantsDrawing(0.5));
  EXPECT_EQ(run(te, driver, 1000), 180);
  ASSERT_EQ(renderer.saved.size(), 3u);
  EXPECT_EQ(renderer.saved[0], (std::pair<int, std::string>{30, "/tmp/early.png"}));
  EXPECT_EQ(renderer.saved[1], (std::pair<int, std::string>{120, "/tmp/late.png"}));
  EXPECT_EQ(renderer.saved[2], (std::pair<int, std::string>{120, "/tmp/same.png"}));
  EXPECT_TRUE(driver.screenshotTaken());
  EXPECT_EQ(driver.finish(*te), 0);
  te->setRenderer(nullptr);
}

TEST(FrameDriverTest, AScreenshotLeftUntakenFailsTheRunWhileTheOthersAreWritten) {
  test::TestEngine te;
  FakeRenderer renderer;
  te->setRenderer(&renderer);
  test::TraceLog trace;
  FrameDriver driver(nullptr, 1.0, {{0.5, "/tmp/taken.png"}, {5.0, "/tmp/too-late.png"}});
  run(te, driver, 1000);
  ASSERT_EQ(renderer.saved.size(), 1u);
  // One picture was written, yet this is false: it takes all the requests to be served.
  EXPECT_FALSE(driver.screenshotTaken());
  EXPECT_EQ(driver.finish(*te), 1);
  ASSERT_EQ(trace.of("error").size(), 1u);
  EXPECT_NE(trace.of("error")[0]["message"].get<std::string>().find("/tmp/too-late.png"), std::string::npos);
  te->setRenderer(nullptr);
}

TEST(FrameDriverTest, AFailedScreenshotIsReported) {
  test::TestEngine te;
  FakeRenderer renderer;
  renderer.ok = false;
  te->setRenderer(&renderer);
  test::TraceLog trace;
  FrameDriver driver(nullptr, 0.5, {ScreenshotRequest{0, "/tmp/shot.png"}});
  run(te, driver, 1000);
  EXPECT_TRUE(driver.screenshotFailed());
  // A single error after 30 frames shows that a failed write is not reported again on each later
  // frame.
  ASSERT_EQ(trace.of("error").size(), 1u);
  EXPECT_NE(trace.of("error")[0]["message"].get<std::string>().find("/tmp/shot.png"), std::string::npos);
  te->setRenderer(nullptr);
}

TEST(FrameDriverTest, CallingTwiceBetweenFramesFeedsTheScriptOnce) {
  test::TestEngine te(test::TestEngine::screen(1000, 2000));
  ScriptPlayer player({ScriptCommand{0.0, 1, "wheel 1", ScriptCommand::Kind::Wheel, 0, 0, 0, 0, 0, 0, 1.f}});
  FrameDriver driver(&player, std::nullopt, {});
  // Both calls come before the same frame; a command fed twice would make the wheel axis read 2.
  driver.between(*te, 1 / 60.0);
  driver.between(*te, 1 / 60.0);
  te.step();
  EXPECT_FLOAT_EQ(te->input().axis("Mouse ScrollWheel"), 1.f);
}

}  // namespace
}  // namespace fark::app
