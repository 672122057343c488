// The simulated networks as the game meets them: fill per mode and connection, callbacks only
// on the frame loop, a shown video that covers and freezes the game until the player closes
// it, and the ad events in the trace.
#include <gtest/gtest.h>

#include <thread>

#include "platform/render/DrawList.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/SimCallbackThread.h"
#include "platform/services/SimMediationNetwork.h"
#include "platform/services/SimPlacementNetwork.h"
#include "platform/ui/Text.h"
#include "tests/services/AdsTestKit.h"

namespace fark {
namespace {

using test::AdsEngine;
using test::adSettings;

// Keeps the order of the trace and drops other networks' events, so a test can compare one
// network's whole history with a plain list.
std::vector<std::string> adResults(const test::TraceLog& trace, const std::string& network) {
  std::vector<std::string> out;
  for (auto& e : trace.of("ad"))
    if (e["network"] == network) out.push_back(e["result"]);
  return out;
}

// A missing overlay gives a readable word instead of a null access, so a failed comparison shows
// that the countdown was not there.
std::string countdown(test::TestEngine& te) {
  GameObject* o = te->find("AdCountdownText");
  return o ? o->require<Text>().text() : "(none)";
}

// Writes each callback down as one line, so order and content are checked together. An error's
// message is left out, and a result that is neither finished nor skipped reads as failed.
class PlacementLog : public PlacementListener {
 public:
  void onPlacementReady(const std::string& p) override { log.push_back("ready " + p); }
  void onPlacementError(const std::string&) override { log.push_back("error"); }
  void onPlacementStart(const std::string& p) override { log.push_back("start " + p); }
  void onPlacementFinish(const std::string& p, ShowResult r) override {
    log.push_back("finish " + p + " " +
                  (r == ShowResult::Finished ? "finished" : r == ShowResult::Skipped ? "skipped" : "failed"));
  }
  std::vector<std::string> log;
};

TEST(SimCallbackThread, CallsHandedOverFromAnyThreadRunOnTheFrameLoopInTheirOrder) {
  test::TestEngine te;
  SimCallbackThread thread(*te);
  std::vector<int> ran;
  std::thread::id mainThread = std::this_thread::get_id();
  bool allOnMain = true;
  // These three are handed over from the main thread itself, which must not be a shortcut: they
  // wait for the frame just like the call from the other thread.
  for (int i = 0; i < 3; ++i)
    thread.deliver([&, i] {
      ran.push_back(i);
      allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
    });
  std::thread other([&] {
    thread.deliver([&] {
      ran.push_back(3);
      allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
    });
  });
  // Joining before the frame fixes the order, as the fourth call is certain to be queued after the
  // first three. It also means `ran` needs no lock, provided the calls do run on the main thread.
  other.join();
  EXPECT_TRUE(ran.empty()) << "nothing runs inside the hand-over";
  te.step();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(allOnMain);
  EXPECT_EQ(thread.delivered(), 4);
}

TEST(SimAdUnit, AnAdLoadsAfterTheDelayOnlyWhenTheModeAndTheConnectionAllow) {
  struct Case {
    AdsMode mode;
    bool online;
    std::vector<bool> loaded;  // four ads loaded one after another
  };
  // The flaky mode fills every other request here, beginning with a filled one. The last case has
  // the most generous mode but no connection, so the connection alone can stop a load.
  for (const Case& c : {Case{AdsMode::Always, true, {true, true, true, true}},
                        Case{AdsMode::Never, true, {false, false, false, false}},
                        Case{AdsMode::Flaky, true, {true, false, true, false}},
                        Case{AdsMode::Always, false, {false, false, false, false}}}) {
    // Each case gets an engine of its own, so the flaky sequence starts from its first request.
    AdsEngine ads(adSettings(c.mode));
    ads.platform->setInternet(c.online);
    std::vector<bool> got;
    for (int i = 0; i < 4; ++i) {
      auto ad = ads.services->adUnits->createRewardedAd("unit");
      int loadedCalls = 0;
      ad->onLoaded = [&] { ++loadedCalls; };
      ad->load();
      // The two waits bracket the load delay: nothing may be there after 0.45 seconds, and the
      // outcome must be settled after 0.55.
      ads.te.stepSeconds(0.45);
      EXPECT_FALSE(ad->isLoaded()) << "loaded before its delay";
      ads.te.stepSeconds(0.1);
      got.push_back(ad->isLoaded());
      // `onLoaded` comes once for an ad that was filled and not at all for one that was not.
      EXPECT_EQ(loadedCalls, ad->isLoaded() ? 1 : 0);
    }
    EXPECT_EQ(got, c.loaded) << "mode " << static_cast<int>(c.mode) << " online " << c.online;
  }
}

class SimVideo : public ::testing::Test {
 protected:
  // A loaded hint video and a scene that records what the game lives through.
  void SetUp() override {
    // The probe goes in before any video is shown, so that it sees the loss of focus as well as
    // the return.
    probe = &ads.addProbe();
    ad = ads.services->adUnits->createRewardedAd("hint-unit");
    ad->onOpening = [this] { calls.push_back("opening"); };
    ad->onUserEarnedReward = [this](const std::string&, double amount) {
      EXPECT_GT(amount, 0);
      calls.push_back("reward");
    };
    ad->onClosed = [this] { calls.push_back("closed"); };
    ad->onFailedToShow = [this](const std::string&) { calls.push_back("failed"); };
    ad->load();
    // This is longer than the load delay, so each test of this fixture starts with an ad that is
    // ready to show.
    ads.te.stepSeconds(0.6);
    ASSERT_TRUE(ad->isLoaded());
  }
  // Members are destroyed in reverse order, so the engine declared first outlives the trace and
  // the ad that depend on it.
  AdsEngine ads;
  test::TraceLog trace;
  test::Probe* probe = nullptr;
  std::shared_ptr<RewardedAd> ad;
  std::vector<std::string> calls;
};

TEST_F(SimVideo, AShownVideoHoldsTheGameStillCountsDownAndCompletesOnlyOnClose) {
  test::TestEngine& te = ads.te;
  ad->show();
  EXPECT_TRUE(calls.empty()) << "callbacks arrive on a later frame, never inside show()";
  EXPECT_FALSE(ad->isLoaded()) << "a video plays once";
  ASSERT_NE(te->find(AdOverlay::kRoot), nullptr);
  EXPECT_NE(te->find(AdOverlay::kSkipButton), nullptr);
  EXPECT_EQ(te->find(AdOverlay::kCloseButton), nullptr) << "no way to collect before the end";
  // The focus is lost within `show()` itself, before a frame has run, unlike the ad's callbacks.
  EXPECT_EQ(probe->focus, std::vector<bool>{false});
  // The draw list is built without a step, so it shows that the cover is already in place for the
  // first picture after the show.
  DrawList frame;
  buildDrawList(*te, frame);
  // The quad has to match the whole 1080 by 1920 screen and be nearly opaque; a smaller or
  // half-transparent one would let the game show through.
  bool covered = std::any_of(frame.cmds.begin(), frame.cmds.end(), [&](const DrawCmd& c) {
    return c.kind == DrawCmd::Kind::Quad && c.dst == Rect{0, 0, 1080, 1920} && c.color.a > 0.9f;
  });
  EXPECT_TRUE(covered) << "the video hides the whole game";
  // The game lets go of its ad right after asking for the show; the video still reports.
  std::weak_ptr<RewardedAd> weak = ad;
  // This gives up the test's own reference, so from here on the ad lives only as long as the
  // running video holds it. The weak pointer tells at the end whether it was let go.
  ad.reset();

  // Both values are taken with the video already up, so any later change would mean the game moved
  // on behind it.
  int framesBefore = probe->frames;
  double gameBefore = te->time();
  te.step();
  EXPECT_EQ(calls, std::vector<std::string>{"opening"});
  EXPECT_EQ(countdown(te), "5");
  te.stepSeconds(2);
  EXPECT_EQ(countdown(te), "3") << "the countdown runs in real time";
  te.tapEngine({540, 960});  // the middle of the video is not a button
  // Together with the two seconds above this makes the five seconds of the countdown, at which the
  // skip button gives way to the close button.
  te.stepSeconds(3);
  EXPECT_EQ(probe->frames, framesBefore) << "no scene advances behind a video";
  EXPECT_DOUBLE_EQ(te->time(), gameBefore) << "game time stands still";
  EXPECT_EQ(te->find(AdOverlay::kSkipButton), nullptr);
  ASSERT_NE(te->find(AdOverlay::kCloseButton), nullptr) << "the close button comes at the end";
  te.stepSeconds(10);
  EXPECT_EQ(calls, std::vector<std::string>{"opening"}) << "only the close button completes it";
  EXPECT_TRUE(te->suspended());

  // The tap must still reach the overlay although the engine is suspended; otherwise the player
  // could never leave the video.
  ASSERT_TRUE(ads.tapObject(AdOverlay::kCloseButton));
  te.step();
  // The reward comes before the closing, so a game that resumes on `onClosed` has already been
  // told of it.
  EXPECT_EQ(calls, (std::vector<std::string>{"opening", "reward", "closed"}));
  EXPECT_FALSE(te->suspended());
  EXPECT_EQ(probe->focus, (std::vector<bool>{false, true}));
  EXPECT_GT(probe->frames, framesBefore);
  EXPECT_EQ(te->find(AdOverlay::kRoot), nullptr);
  EXPECT_EQ(adResults(trace, "adunit"), (std::vector<std::string>{"shown", "completed"}));
  auto taps = trace.of("tap");
  ASSERT_FALSE(taps.empty());
  EXPECT_EQ(taps.back()["target"], AdOverlay::kCloseButton);
  // The ad is checked one frame after its last callbacks, when the video has had the chance to
  // drop its reference.
  te.step();
  EXPECT_TRUE(weak.expired()) << "the finished video lets its ad go";
}

TEST_F(SimVideo, SkippingBeforeTheEndClosesWithoutAReward) {
  ad->show();
  // Two of the five seconds have passed, so the skip button is still the one on the screen.
  ads.te.stepSeconds(2);
  ASSERT_TRUE(ads.tapObject(AdOverlay::kSkipButton));
  ads.te.step();
  EXPECT_EQ(calls, (std::vector<std::string>{"opening", "closed"}));
  EXPECT_FALSE(ads.te->suspended());
  EXPECT_EQ(adResults(trace, "adunit"), (std::vector<std::string>{"shown", "skipped"}));
}

TEST_F(SimVideo, WhatCannotBeShownFailsThroughTheCallbackOrThrowsWithoutAConnection) {
  auto other = ads.services->adUnits->createRewardedAd("retry-unit");
  std::vector<std::string> otherCalls;
  other->onFailedToShow = [&](const std::string&) { otherCalls.push_back("failed"); };
  other->load();
  // The second ad must really be loaded, so that its refusal below can only come from the video
  // that is already up.
  ads.te.stepSeconds(0.6);
  ASSERT_TRUE(other->isLoaded());

  ad->show();
  // The refusal is reported through the callback on the next frame, not by an exception and not
  // inside the call.
  other->show();  // one video at a time
  EXPECT_TRUE(otherCalls.empty());
  ads.te.step();
  EXPECT_EQ(otherCalls, std::vector<std::string>{"failed"});
  EXPECT_TRUE(other->isLoaded()) << "a refused show keeps the ad for later";
  ASSERT_TRUE(ads.tapObject(AdOverlay::kSkipButton));
  ads.te.step();

  ad->show();  // played already: not loaded any more
  ads.te.step();
  EXPECT_EQ(calls.back(), "failed");
  EXPECT_FALSE(ads.te->suspended());

  ads.platform->setInternet(false);
  // A missing connection is the one case here that throws at once instead of calling
  // `onFailedToShow`, so a caller has to be ready for both ways.
  EXPECT_THROW(other->show(), std::runtime_error);
  // The entries are the first show, the refused second ad, the skip and the replay of the used ad.
  // The call that threw leaves no entry.
  EXPECT_EQ(adResults(trace, "adunit"), (std::vector<std::string>{"shown", "failed", "skipped", "failed"}));
}

TEST(SimPlacement, ReadyAfterInitialiseThenFinishedSkippedOrFailedAsThePlayerDoes) {
  AdsEngine ads;
  test::TraceLog trace;
  auto& net = dynamic_cast<SimPlacementNetwork&>(*ads.services->placements);
  // The network is given the address of this object, so it must stay alive for as long as it is
  // registered.
  PlacementLog l;
  net.setMetaData("privacy", "mode", "mixed");
  EXPECT_EQ(net.metaData("privacy", "mode"), "mixed");
  net.addListener(&l);
  EXPECT_FALSE(net.isReady("tips"));
  ads.te.stepSeconds(1);
  EXPECT_FALSE(net.isReady("tips")) << "nothing is fetched before initialise";
  net.initialize("1234567", false);
  ads.te.stepSeconds(0.6);
  ASSERT_TRUE(net.isReady("tips"));
  EXPECT_EQ(l.log, std::vector<std::string>{"ready tips"});

  // Clearing the log leaves out the earlier ready line, so the next comparison covers the show
  // alone.
  l.log.clear();
  net.show("tips");
  ads.te.step();
  EXPECT_EQ(l.log, std::vector<std::string>{"start tips"});
  ads.te.stepSeconds(5);
  ASSERT_TRUE(ads.tapObject(AdOverlay::kCloseButton));
  ads.te.step();
  EXPECT_EQ(l.log.back(), "finish tips finished");

  // The close was only a frame ago and a fetch needs about half a second, so no video can be there
  // yet.
  net.show("tips");  // the next video is still being fetched
  ads.te.step();
  EXPECT_EQ(l.log.back(), "finish tips failed");
  ads.te.stepSeconds(0.6);
  ASSERT_TRUE(net.isReady("tips")) << "the next video is fetched after a show";
  net.show("tips");
  ads.te.stepSeconds(1);
  ASSERT_TRUE(ads.tapObject(AdOverlay::kSkipButton));
  ads.te.step();
  EXPECT_EQ(l.log.back(), "finish tips skipped");
  // A show with nothing to play adds a single failed entry, without a shown entry before it.
  EXPECT_EQ(adResults(trace, "placement"), (std::vector<std::string>{"shown", "completed", "failed", "shown", "skipped"}));

  net.removeListener(&l);
  std::size_t heard = l.log.size();
  // The wait gives the next video time to arrive, so the network has something to report that the
  // removed listener must miss.
  ads.te.stepSeconds(1);
  net.show("tips");
  ads.te.step();
  EXPECT_EQ(l.log.size(), heard) << "a removed listener hears nothing";
  ads.platform->setInternet(false);
  EXPECT_FALSE(net.isReady("tips"));
  EXPECT_THROW(net.show("tips"), std::runtime_error);
}

TEST(SimPlacement, AFetchThatFoundNothingIsTriedAgainLater) {
  AdsEngine ads(adSettings(AdsMode::Flaky));
  auto& net = *ads.services->placements;
  net.initialize("1", false);
  ads.te.stepSeconds(0.6);
  ASSERT_TRUE(net.isReady("tips")) << "a flaky network fills its first request";
  net.show("tips");
  ads.te.stepSeconds(5);
  ASSERT_TRUE(ads.tapObject(AdOverlay::kCloseButton));
  // One second is enough for the second fetch to end but not for the retry to come round.
  ads.te.stepSeconds(1);
  EXPECT_FALSE(net.isReady("tips")) << "the second request finds nothing";
  // The third request, made by the network itself after the pause, is one that the flaky mode
  // fills.
  ads.te.stepSeconds(SimPlacementNetwork::kRetrySeconds);
  EXPECT_TRUE(net.isReady("tips"));
}

TEST(SimMediation, TellsItsAvailabilityPerModeAndFollowsTheConnectionWhileTracking) {
  struct Case {
    AdsMode mode;
    bool first;
  };
  for (Case c : {Case{AdsMode::Always, true}, Case{AdsMode::Never, false}, Case{AdsMode::Flaky, true}}) {
    AdsEngine ads(adSettings(c.mode));
    auto& net = *ads.services->mediation;
    std::vector<bool> changes;
    net.onAvailabilityChanged = [&](bool a) { changes.push_back(a); };
    EXPECT_FALSE(net.isRewardedVideoAvailable()) << "not started yet";
    net.init("key", {"rewardedVideo"});
    net.shouldTrackNetworkState(true);
    ads.te.stepSeconds(0.6);
    // The first answer is reported even when it is no: the never mode gives one change with the
    // value false, not silence.
    ASSERT_EQ(changes, std::vector<bool>{c.first});
    EXPECT_EQ(net.isRewardedVideoAvailable(), c.first);
    if (!c.first) continue;
    ads.platform->setInternet(false);
    // The question is answered from the connection at once, while the callback follows only when
    // the network next looks, within the 1.1 seconds below.
    EXPECT_FALSE(net.isRewardedVideoAvailable());
    ads.te.stepSeconds(1.1);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    ads.platform->setInternet(true);
    ads.te.stepSeconds(1.7);
    // Looking again counts as a new request, so the flaky mode, which filled the first, finds
    // nothing on the second and the last reported value stays false.
    EXPECT_EQ(changes.back(), c.mode == AdsMode::Always) << "back online, the network looks again";
  }
}

TEST(SimMediation, ItsOwnVideoRaisesRewardedAndClosedOrShowFailed) {
  AdsEngine ads;
  auto& net = dynamic_cast<SimMediationNetwork&>(*ads.services->mediation);
  std::vector<std::string> events;
  net.onRewarded = [&](const std::string& p) { events.push_back("rewarded " + p); };
  net.onClosed = [&] { events.push_back("closed"); };
  net.onShowFailed = [&](const std::string&) { events.push_back("failed"); };
  // Asking too early is answered by `onShowFailed` on the next frame, and the later show must
  // still work after it.
  net.showRewardedVideo("DefaultRewardedVideo");
  ads.te.step();
  EXPECT_EQ(events, std::vector<std::string>{"failed"}) << "nothing to show before init";
  net.init("key", {"rewardedVideo"});
  ads.te.stepSeconds(0.6);
  net.showRewardedVideo("DefaultRewardedVideo");
  EXPECT_FALSE(net.isRewardedVideoAvailable()) << "the video is used up";
  ads.te.stepSeconds(5);
  ASSERT_TRUE(ads.tapObject(AdOverlay::kCloseButton));
  ads.te.step();
  // The list was not cleared, so it still begins with the early failure. The close adds the reward
  // first and the closing second.
  EXPECT_EQ(events, (std::vector<std::string>{"failed", "rewarded DefaultRewardedVideo", "closed"}));
}

}  // namespace
}  // namespace fark
