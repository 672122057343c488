/*
 * Runs rewarded videos over an ad-unit network with a placement network as the fallback. onCreate
 * claims `instance`, registers as placement listener, starts both networks and requests the two
 * videos. showVideoAd and showVideoAdRetry each play their own video and then request its
 * replacement. Whichever network reports completion, give_reward pays what `reward` names at that
 * moment, so the name must be in place by then.
 */
#include "game/services/Reklamsc.h"

#include <exception>

#include "game/level/TimerCountdown.h"
#include "game/level/hintscript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/services/Services.h"

namespace fark::game {

Ref<Reklamsc> Reklamsc::instance;

namespace {

// Fails with an exception naming the missing network, so the code below can work with a plain
// reference.
AdUnitNetwork& adUnits(Engine& e) {
  AdUnitNetwork* n = e.services().adUnits.get();
  if (!n) throw MissingObject("no ad-unit network");
  return *n;
}

PlacementNetwork& placements(Engine& e) {
  PlacementNetwork* n = e.services().placements.get();
  if (!n) throw MissingObject("no placement network");
  return *n;
}

}  // namespace

void Reklamsc::onCreate() {
  // Every ad manager hands over the privacy choice, even one that is about to stay idle.
  placements(engine()).setMetaData("privacy", "mode", "mixed");
  // Duplicates leave before registering or loading anything. They also skip keepAcrossScenes, so
  // just the first manager is carried into the next scene by this method.
  if (auto* current = instance.tryGet(); current && current != this) return;
  instance = this;
  engine().keepAcrossScenes(gameObject());
  PlacementNetwork& p = placements(engine());
  p.addListener(this);
  listening_ = true;
  p.initialize(gameId, false);
  adUnits(engine()).initialize([] {});
  loadRewardRetryVideo();
  loadRewardVideo();
}

// listening_ tells whether this object was registered; a duplicate that stopped early in onCreate
// has nothing to remove.
void Reklamsc::onDestroy() {
  // The network keeps a plain pointer to its listener: it must not outlive this object.
  if (listening_) placements(engine()).removeListener(this);
  listening_ = false;
  if (instance.tryGet() == this) instance.reset();
}

// The focus argument is unused: either change puts the time scale back to 1, even if the game had
// set another value.
void Reklamsc::onFocusChanged(bool) { engine().setTimeScale(1); }

std::shared_ptr<RewardedAd> Reklamsc::loadVideo(const std::string& unitId) {
  std::shared_ptr<RewardedAd> ad = adUnits(engine()).createRewardedAd(unitId);
  ad->load();
  // The handlers hold the ad weakly: an ad holding itself would never be freed.
  Ref<Reklamsc> self(this);
  std::weak_ptr<RewardedAd> sender = ad;
  // Each handler receives the manager and the ad as references, and the event is dropped if either
  // has gone. Capturing the shared pointer here instead would make the ad own itself through its
  // handlers.
  auto with = [self, sender](auto fn) {
    return [self, sender, fn](auto&&... args) {
      auto* me = self.tryGet();
      auto ad = sender.lock();
      if (me && ad) fn(*me, *ad, args...);
    };
  };
  ad->onLoaded = with([](Reklamsc& m, RewardedAd& a) { m.HandleRewardedAdLoaded(a); });
  ad->onOpening = with([](Reklamsc& m, RewardedAd& a) { m.HandleRewardedAdOpening(a); });
  ad->onFailedToShow = with([](Reklamsc& m, RewardedAd& a, const std::string& error) {
    m.HandleRewardedAdFailedToShow(a, error);
  });
  ad->onUserEarnedReward = with([](Reklamsc& m, RewardedAd& a, const std::string& type, double amount) {
    m.HandleUserEarnedReward(a, type, amount);
  });
  ad->onClosed = with([](Reklamsc& m, RewardedAd& a) { m.HandleRewardedAdClosed(a); });
  return ad;
}

void Reklamsc::loadRewardVideo() { rewardedAd = loadVideo(rewarded_Ad_ID); }

void Reklamsc::loadRewardRetryVideo() { rewardedReTry = loadVideo(rewardedReTry_Ad_ID); }

// Three outcomes: a loaded ad is shown, a null or unloaded one hands over to the placement
// network, and an exception from either is logged and starts the wait for a connection. The
// pointer is taken by value, which keeps the ad alive during the call.
void Reklamsc::showVideo(std::shared_ptr<RewardedAd> video) {
  try {
    if (video && video->isLoaded())
      video->show();
    else
      ShowRewardedVideo();
  } catch (const std::exception& e) {
    log::warn(std::string("rewarded video could not be shown: ") + e.what());
    startRoutine(Internet_not_Reachable(), "Internet_not_Reachable");
  }
}

void Reklamsc::showVideoAd() {
  showVideo(rewardedAd);
  loadRewardVideo();
}

// Since showVideo catches standard exceptions, the replacement is requested even after a failed
// attempt.
void Reklamsc::showVideoAdRetry() {
  showVideo(rewardedReTry);
  loadRewardRetryVideo();
}

// If the placement is not ready, this logs and returns; `reward` is left as it was, so a later
// video can still pay it.
void Reklamsc::ShowRewardedVideo() {
  PlacementNetwork& p = placements(engine());
  if (p.isReady(myPlacementId))
    p.show(myPlacementId);
  else
    log::info("Rewarded video is not ready at the moment! Please try again later!");
}

// Each branch pays before the trace and the clear. With "resumeAD" and no object named
// timerLabelName, the throw skips both, so no "reward" event is sent and the name stays pending.
// The event must precede clear(), as it takes its name from `reward`.
void Reklamsc::give_reward() {
  Engine& e = engine();
  if (reward == "hint") {
    GameObject* hint = e.find("Hint");
    if (!hint) throw MissingObject("no object named \"Hint\" to pay the hint to");
    hint->require<hintscript>().showHint();
  } else if (reward == "time") {
    // Writes the value 1 under this key whatever was there before, so repeated payouts do not add
    // up.
    e.prefs().setInt("sureekle", 1);
  } else if (reward == "resumeAD") {
    GameObject* timer = e.find(timerLabelName);
    if (!timer) throw MissingObject("no timer label \"" + timerLabelName + "\" to resume");
    timer->require<TimerCountdown>().resumeAD();
  } else {
    return;  // nothing pending, or a name no payout knows: it stays for a later video
  }
  Trace::get().event("reward", {{"name", reward}});
  reward.clear();
}

void Reklamsc::initiliazeAds() { startRoutine(Internet_not_Reachable(), "Internet_not_Reachable"); }

// Tests the connection before the first wait, so an online device goes straight to the setup;
// otherwise it retries every second.
Routine Reklamsc::Internet_not_Reachable() {
  while (!engine().platform().internetReachable()) co_await seconds(1);
  PlacementNetwork& p = placements(engine());
  p.addListener(this);
  listening_ = true;
  p.initialize(gameId, false);
  adUnits(engine()).initialize([] {});
}

void Reklamsc::HandleUserEarnedReward(RewardedAd&, const std::string&, double) {
  log::info("rewarded video watched; pending reward: \"" + reward + "\"");
  give_reward();
}

// Covers failures reported by event, after show() has returned; those thrown by show() are caught
// in showVideo.
void Reklamsc::HandleRewardedAdFailedToShow(RewardedAd&, const std::string& error) {
  log::info("rewarded video failed to show (" + error + "); trying the placement network");
  ShowRewardedVideo();
}

void Reklamsc::HandleRewardedAdLoaded(RewardedAd&) { log::info("rewarded video loaded"); }

void Reklamsc::HandleRewardedAdOpening(RewardedAd&) { log::info("rewarded video opening"); }

void Reklamsc::HandleRewardedAdClosed(RewardedAd&) { log::info("rewarded video closed"); }

void Reklamsc::onPlacementReady(const std::string&) {}

void Reklamsc::onPlacementError(const std::string&) {}

void Reklamsc::onPlacementStart(const std::string&) {}

// Pays for Finished alone. Failed gets a warning, and other results pass silently with `reward`
// untouched.
void Reklamsc::onPlacementFinish(const std::string&, ShowResult result) {
  if (result == ShowResult::Finished)
    give_reward();
  else if (result == ShowResult::Failed)
    log::warn("The ad did not finish due to an error.");
}

}  // namespace fark::game
