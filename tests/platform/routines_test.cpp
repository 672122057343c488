// Stepped routines: when they resume, and that nothing resumes a routine whose owner is gone.
#include <gtest/gtest.h>

#include "platform/Component.h"
#include "platform/RoutineRunner.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

// Holds the routines under test; mark notes each stage they reach with the frame number, so a test
// can tell which frame resumed them. The fixture loads a scene with one Owner, hands it the log
// and runs one frame, so everything begins at frame 1. A test passes a routine to startRoutine,
// which runs it to its first wait, then steps the engine and checks the log or the runner's count.
class Owner : public Behaviour<Owner> {
 public:
  std::vector<std::pair<std::string, std::int64_t>>* log = nullptr;
  const char* className() const override { return "Owner"; }
  void mark(const std::string& what) { log->push_back({what, engine().frameCount()}); }

  Routine waits(double s) {
    mark("start");
    co_await seconds(s);
    mark("after");
  }
  Routine frames() {
    mark("start");
    co_await nextFrame();
    mark("next");
    co_await endOfFrame();
    mark("end");
    co_await endOfFrame();
    mark("end2");
  }
  // Counts before it waits, so starting it already gives 1. The counter belongs to the test and
  // must outlive the routine.
  Routine forever(int* steps) {
    while (true) {
      ++*steps;
      co_await seconds(0.1);
    }
  }
  Routine failsAfterAWait() {
    // Waits first so that the throw comes from a later resume, not from inside startRoutine.
    co_await nextFrame();
    throw MissingObject("gone");
  }
  Routine realTime() {
    co_await realSeconds(1);
    mark("real");
  }
};

struct RoutinesTest : ::testing::Test {
  void SetUp() override {
    te->registerScene(0, SceneDef{"t", [this](Scene& s) {
                                    auto& o = s.create("o");
                                    owner = &o.add<Owner>();
                                    owner->log = &log;
                                  }, {}});
    te->loadScene(0);
    te.step();
  }
  std::vector<std::pair<std::string, std::int64_t>> log;
  Owner* owner = nullptr;
  test::TestEngine te;
};

TEST_F(RoutinesTest, RunsToItsFirstWaitAtOnceAndResumesOnTheFrameTheWaitEnds) {
  // Frame 1 has run; game time is 1/60 s. A 0.5 s wait from there ends at 31/60 s.
  owner->startRoutine(owner->waits(0.5));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].first, "start");
  // Brings game time to 30/60 s, one frame short of the end; the next step reaches 31/60.
  te.step(29);
  EXPECT_EQ(log.size(), 1u);
  te.step();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].second, 31);
}

TEST_F(RoutinesTest, FrameWaitsResumeInTheirPhases) {
  owner->startRoutine(owner->frames());
  te.step();
  // next frame (2), then the end of that same frame, then the end of frame 3.
  std::vector<std::pair<std::string, std::int64_t>> want{{"start", 1}, {"next", 2}, {"end", 2}};
  EXPECT_EQ(log, want);
  // A second endOfFrame awaited at the end of frame 2 waits for frame 3 and does not resume in the
  // same phase.
  te.step();
  EXPECT_EQ(log.back(), (std::pair<std::string, std::int64_t>{"end2", 3}));
}

TEST_F(RoutinesTest, DeactivatedOwnerNeverResumesAndAReactivatedOneStartsAfresh) {
  int steps = 0;
  owner->startRoutine(owner->forever(&steps));
  te.stepSeconds(0.25);
  int before = steps;
  owner->gameObject().setActive(false);
  te.stepSeconds(1);
  EXPECT_EQ(steps, before);
  owner->gameObject().setActive(true);
  te.stepSeconds(1);
  EXPECT_EQ(steps, before) << "routines do not come back with their owner";
  // Deactivating drops the routine from the runner, so reactivating finds nothing to resume.
  EXPECT_EQ(te->routines().count(), 0u);
}

TEST_F(RoutinesTest, OwnerDestroyedMidWaitIsCleanedUp) {
  int steps = 0;
  owner->startRoutine(owner->forever(&steps));
  owner->startRoutine(owner->waits(5));
  te->destroy(owner->gameObject());
  // Longer than the 5 s wait, so both routines would have resumed had their owner lived.
  te.stepSeconds(6);
  EXPECT_EQ(te->routines().count(), 0u);
  // Only the run at the start counted: removal at the end of the frame comes before the 0.1 s wait
  // is over.
  EXPECT_EQ(steps, 1);
}

TEST_F(RoutinesTest, AFailingStepEndsOnlyThatRoutine) {
  test::TraceLog trace;
  int steps = 0;
  owner->startRoutine(owner->failsAfterAWait(), "fails");
  owner->startRoutine(owner->forever(&steps));
  te.stepSeconds(1);
  // One step at the start and one after each wait. Should rounding stretch a 6-frame wait to 7, 60
  // frames still hold 8 waits, so 9 is the least.
  EXPECT_GE(steps, 9);
  ASSERT_EQ(trace.of("error").size(), 1u);
  // The name given to startRoutine appears in the error message.
  EXPECT_NE(trace.of("error")[0]["message"].get<std::string>().find("fails"), std::string::npos);
}

TEST_F(RoutinesTest, GameTimeStandsStillWhileSuspended) {
  owner->startRoutine(owner->waits(0.5));
  te->setSuspended(true);
  double before = te->time();
  te.stepSeconds(2);
  // Compared exactly: two seconds of stepping add nothing, so the 0.5 s wait still has its full
  // length to run.
  EXPECT_EQ(te->time(), before);
  EXPECT_EQ(log.size(), 1u);
  te->setSuspended(false);
  te.stepSeconds(0.6);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoutinesTest, DisabledComponentCannotStartRoutines) {
  owner->setEnabled(false);
  owner->startRoutine(owner->waits(0.1));
  // Not even "start" is logged: calling waits only creates the routine, and its body runs once
  // startRoutine accepts it.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(te->routines().count(), 0u);
}

}  // namespace
}  // namespace fark
