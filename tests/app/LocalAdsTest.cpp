// The simulated ad networks: fill per ads mode, timing on the run's clock, callbacks only on
// the frame loop, and every show and outcome in the trace.
#include <gtest/gtest.h>

#include "platform/services/LocalAdUnitNetwork.h"
#include "platform/services/LocalMediationNetwork.h"
#include "platform/services/LocalPlacementNetwork.h"
#include "platform/services/LocalVideoOverlay.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

// The delays here set the step lengths used by the tests: a load takes 0.5 s, so stepping 0.6 s
// passes it, and a video lasts 2 s, so about 2.1 s passes it. A test that steps exactly 0.5 or 2 s
// would sit on the boundary.
Settings settingsFor(AdsMode mode, bool internet = true) {
  Settings s;
  s.adsMode = mode;
  s.loadDelay = 0.5;
  s.adSeconds = 2;
  s.internet = internet;
  return s;
}

// Keeps the order of the trace, so a comparison with a list checks the sequence of outcomes as
// well as the outcomes. Entries of other networks are dropped.
std::vector<std::string> adResults(const test::TraceLog& trace, const std::string& network) {
  std::vector<std::string> out;
  for (auto& e : trace.of("ad"))
    if (e["network"] == network) out.push_back(e["result"]);
  return out;
}

class LocalAdsTest : public ::testing::Test {
 protected:
  // The networks are locals of the test bodies and are given this engine by reference. Locals go
  // before the fixture's members, so the engine outlives every network built on it.
  test::TestEngine te;
  test::TraceLog trace;
};

// Each load is checked on both sides of its delay, and a load that does not fill must leave both
// isLoaded() and the callback count untouched. The Flaky row expects fill on the first and third
// ad and none on the second and fourth.
TEST_F(LocalAdsTest, AnAdLoadsAfterTheDelayOnlyWhenTheModeFills) {
  struct Case {
    AdsMode mode;
    bool internet;
    std::vector<bool> loaded;  // for four ads loaded one after another
  };
  for (const Case& c : {Case{AdsMode::Always, true, {true, true, true, true}},
                        Case{AdsMode::Never, true, {false, false, false, false}},
                        Case{AdsMode::Flaky, true, {true, false, true, false}},
                        Case{AdsMode::Always, false, {false, false, false, false}}}) {
    // One network serves all four ads of a case, because the Flaky alternation runs across ads: a
    // network per ad would restart it at the first answer. A new one per case keeps the cases
    // independent.
    LocalAdUnitNetwork net(*te, settingsFor(c.mode, c.internet));
    std::vector<bool> got;
    for (int i = 0; i < 4; ++i) {
      auto ad = net.createRewardedAd("unit");
      int loadedCalls = 0;
      // The callback must be in place before load(), and it counts instead of setting a flag so
      // that a second call for the same ad would be caught.
      ad->onLoaded = [&] { ++loadedCalls; };
      ad->load();
      // 0.45 s is short of the 0.5 s delay, and the next 0.1 s brings the total to 0.55 s, just
      // past it.
      te.stepSeconds(0.45);
      EXPECT_FALSE(ad->isLoaded()) << "loaded before its delay";
      te.stepSeconds(0.1);
      got.push_back(ad->isLoaded());
      EXPECT_EQ(loadedCalls, ad->isLoaded() ? 1 : 0);
    }
    EXPECT_EQ(got, c.loaded) << "mode " << static_cast<int>(c.mode) << " internet " << c.internet;
  }
}

// The times add up against a 2 s video: one frame of 1/60 s, then 1.9 s, gives about 1.92 s and
// the video still plays; another 0.2 s gives about 2.12 s and it is over. The reward has to come
// before the close.
TEST_F(LocalAdsTest, AShownVideoHoldsTheGameStillThenPaysAndClosesInOrder) {
  LocalAdUnitNetwork net(*te, settingsFor(AdsMode::Always));
  auto ad = net.createRewardedAd("hint-unit");
  std::vector<std::string> calls;
  ad->onOpening = [&] { calls.push_back("opening"); };
  ad->onUserEarnedReward = [&](const std::string&, double amount) {
    EXPECT_GT(amount, 0);
    calls.push_back("reward");
  };
  ad->onClosed = [&] { calls.push_back("closed"); };
  ad->load();
  te.stepSeconds(0.6);
  ASSERT_TRUE(ad->isLoaded());

  ad->show();
  EXPECT_TRUE(calls.empty()) << "callbacks arrive later, on the frame loop, never inside show()";
  EXPECT_FALSE(ad->isLoaded()) << "a video plays once";
  EXPECT_TRUE(te->suspended());
  // The game lets go of its ad right after asking for the show; the video must still report.
  std::weak_ptr<RewardedAd> weak = ad;
  // From here the test holds only a weak pointer, so the ad staying alive proves that the
  // simulation itself keeps a reference while its video plays. Without one, the later callbacks
  // would have no object to come from.
  ad.reset();
  EXPECT_FALSE(weak.expired());

  // Taken after show(), when the engine is already suspended, so the frames stepped below must add
  // nothing to game time although the video's own clock moves on.
  double gameBefore = te->time();
  te.step();
  EXPECT_EQ(calls, std::vector<std::string>{"opening"});
  te.stepSeconds(1.9);
  EXPECT_EQ(calls.size(), 1u) << "finished early";
  EXPECT_DOUBLE_EQ(te->time(), gameBefore) << "game time stands still behind a video";
  te.stepSeconds(0.2);
  EXPECT_FALSE(te->suspended());
  EXPECT_EQ(calls, (std::vector<std::string>{"opening", "reward", "closed"}));
  EXPECT_EQ(adResults(trace, "adunit"), (std::vector<std::string>{"shown", "completed"}));
  // The ad is allowed to live until the frame after its last callback, so its expiry is checked
  // after one more step and not right after "closed".
  te.step();
  EXPECT_TRUE(weak.expired()) << "the finished video lets its ad go";
}

// Two failures are told apart. With a network but no fill, show() returns normally and
// onFailedToShow comes on the next frame; with internet off, show() itself throws, so a caller
// needs both a callback and a catch.
TEST_F(LocalAdsTest, ShowingWhatCannotBeShownFailsThroughTheCallbackOrThrowsWithoutANetwork) {
  LocalAdUnitNetwork net(*te, settingsFor(AdsMode::Never));
  auto ad = net.createRewardedAd("unit");
  std::string error;
  ad->onFailedToShow = [&](const std::string& e) { error = e; };
  ad->load();
  // One second is twice the load delay, so the load has surely ended without an ad and the show
  // below is not merely early.
  te.stepSeconds(1);
  ad->show();
  EXPECT_TRUE(error.empty());
  te.step();
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(te->suspended());
  EXPECT_EQ(adResults(trace, "adunit"), std::vector<std::string>{"failed"});

  LocalAdUnitNetwork offline(*te, settingsFor(AdsMode::Always, false));
  auto ad2 = offline.createRewardedAd("unit");
  EXPECT_THROW(ad2->show(), std::runtime_error);
}

// Both ads are loaded before either is shown, so the second show can fail only because the first
// video is up. The refusal arrives on the next frame, like other show failures.
TEST_F(LocalAdsTest, OnlyOneVideoPlaysAtATime) {
  LocalAdUnitNetwork net(*te, settingsFor(AdsMode::Always));
  auto a = net.createRewardedAd("a"), b = net.createRewardedAd("b");
  a->load();
  b->load();
  te.stepSeconds(0.6);
  int failures = 0;
  b->onFailedToShow = [&](const std::string&) { ++failures; };
  a->show();
  b->show();
  te.step();
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(b->isLoaded()) << "a refused show keeps the ad for later";
}

// Writes each notice as one line of text, so a test can compare contents and order in a single
// check. An error is logged without its placement.
class Listener : public PlacementListener {
 public:
  void onPlacementReady(const std::string& p) override { log.push_back("ready " + p); }
  void onPlacementError(const std::string&) override { log.push_back("error"); }
  void onPlacementStart(const std::string& p) override { log.push_back("start " + p); }
  void onPlacementFinish(const std::string& p, ShowResult r) override {
    // Whatever is neither Finished nor Skipped is logged as "failed".
    log.push_back("finish " + p + " " + (r == ShowResult::Finished ? "finished" : r == ShowResult::Skipped ? "skipped" : "failed"));
  }
  std::vector<std::string> log;
};

// A placement has no load call: initialize() starts the first fetch and a show leads to the next
// one. The full second stepped before initialize() is longer than the load delay, so staying
// unready there cannot be put down to the delay.
TEST_F(LocalAdsTest, ThePlacementIsReadyAfterInitializeAndReportsAWatchedVideo) {
  LocalPlacementNetwork net(*te, settingsFor(AdsMode::Always));
  Listener l;
  net.setMetaData("privacy", "mode", "mixed");
  EXPECT_EQ(net.metaData("privacy", "mode"), "mixed");
  net.addListener(&l);
  EXPECT_FALSE(net.isReady("tips"));
  te.stepSeconds(1);
  EXPECT_FALSE(net.isReady("tips")) << "nothing is fetched before initialize";
  net.initialize("1234567", false);
  te.stepSeconds(0.6);
  ASSERT_TRUE(net.isReady("tips"));
  EXPECT_EQ(l.log, std::vector<std::string>{"ready tips"});

  // Drops the "ready" line so that the comparisons below see just what the show produces.
  l.log.clear();
  net.show("tips");
  EXPECT_FALSE(net.isReady("tips"));
  te.step();
  EXPECT_EQ(l.log, std::vector<std::string>{"start tips"});
  te.stepSeconds(2.1);
  EXPECT_EQ(l.log, (std::vector<std::string>{"start tips", "finish tips finished"}));
  EXPECT_EQ(adResults(trace, "placement"), (std::vector<std::string>{"shown", "completed"}));
  // The refetch takes its own 0.5 s, counted from no later than the end of the video, so 0.6 s
  // more is enough.
  te.stepSeconds(0.6);
  EXPECT_TRUE(net.isReady("tips")) << "the next video is fetched after a show";
}

TEST_F(LocalAdsTest, ASkippedPlacementVideoReportsSkippedAndAFailedShowReportsFailed) {
  LocalPlacementNetwork net(*te, settingsFor(AdsMode::Always));
  Listener l;
  net.addListener(&l);
  net.initialize("1", false);
  te.stepSeconds(0.6);
  net.show("tips");
  te.step();
  // The cast gives null when there is no overlay or it is of another type, and the assertion then
  // ends the test before the pointer is used.
  auto* video = dynamic_cast<LocalVideoOverlay*>(te->overlay());
  ASSERT_NE(video, nullptr);
  // The one frame stepped since the show has already been taken from the 2 s: 2 - 1/60 is about
  // 1.983.
  EXPECT_NEAR(video->secondsLeft(*te), 2 - 1 / 60.0, 1e-3);
  video->skip(*te);
  te.step();
  te.step();
  EXPECT_EQ(l.log.back(), "finish tips skipped");
  EXPECT_FALSE(te->suspended());

  net.show("tips");  // not fetched again yet
  te.step();
  EXPECT_EQ(l.log.back(), "finish tips failed");
  EXPECT_EQ(adResults(trace, "placement"), (std::vector<std::string>{"shown", "skipped", "failed"}));
}

TEST_F(LocalAdsTest, ARemovedListenerHearsNothingMore) {
  LocalPlacementNetwork net(*te, settingsFor(AdsMode::Always));
  Listener kept, removed;
  net.addListener(&kept);
  net.addListener(&removed);
  net.addListener(&kept);  // twice is once
  net.initialize("1", false);
  te.stepSeconds(0.6);
  ASSERT_TRUE(net.isReady("tips"));
  net.show("tips");
  net.removeListener(&removed);  // before the start notice is delivered
  te.stepSeconds(2.2);
  EXPECT_EQ(kept.log, (std::vector<std::string>{"start tips", "finish tips finished"}));
  EXPECT_TRUE(removed.log.empty());
}

// Every query uses up one answer of the mode, and the availability notice uses the first. For
// Flaky the notice says true, then the two queries say false and true.
TEST_F(LocalAdsTest, MediationReportsAvailabilityPerModeOnceStarted) {
  struct Case {
    AdsMode mode;
    std::vector<bool> answers;  // three queries in a row
  };
  for (const Case& c : {Case{AdsMode::Always, {true, true, true}}, Case{AdsMode::Never, {false, false, false}},
                        Case{AdsMode::Flaky, {true, false, true}}}) {
    LocalMediationNetwork net(*te, settingsFor(c.mode));
    // Asking before init() gives false in every mode and does not use up an answer, since Flaky
    // still begins with true afterwards.
    EXPECT_FALSE(net.isRewardedVideoAvailable()) << "not started yet";
    std::vector<bool> changes;
    net.onAvailabilityChanged = [&](bool a) { changes.push_back(a); };
    net.init("key", {"rewardedvideo"});
    net.shouldTrackNetworkState(true);
    te.stepSeconds(0.6);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], c.answers[0]);
    std::vector<bool> got;
    for (int i = 0; i < 2; ++i) got.push_back(net.isRewardedVideoAvailable());
    // The first answer went out through onAvailabilityChanged, so the two queries are compared
    // with the rest of the list.
    EXPECT_EQ(got, std::vector<bool>(c.answers.begin() + 1, c.answers.end()));
  }
}

// The inner scope destroys the network while its 0.5 s fetch is pending, but the engine and the
// listener live on. When the timer fires it must neither touch the dead network nor call the
// listener.
TEST_F(LocalAdsTest, CallbacksPostedForANetworkThatIsGoneAreDropped) {
  Listener l;
  {
    LocalPlacementNetwork net(*te, settingsFor(AdsMode::Always));
    net.addListener(&l);
    net.initialize("1", false);
  }
  te.stepSeconds(1);  // the fetch timer fires after the network is gone
  EXPECT_TRUE(l.log.empty());
}

}  // namespace
}  // namespace fark
