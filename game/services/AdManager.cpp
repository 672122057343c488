/*
 * Shows rewarded videos and announces the reward they earn. A show call needs `reward` to hold the
 * pending name first; it tries the preloaded ad unit, then the placement network, then a no-video
 * notice. Both networks report back through callbacks that meet in payReward, which publishes the
 * reward and clears the name. One instance stays across scenes and does the listening.
 */
#include "game/services/AdManager.h"

#include <exception>

#include "game/events/RewardEvents.h"
#include "game/words/Translations.h"
#include "game/services/NoVideoNotice.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/Services.h"

namespace fark::game {

Ref<AdManager> AdManager::instance;

namespace {

AdUnitNetwork& adUnits(Engine& e) {
  AdUnitNetwork* n = e.services().adUnits.get();
  if (!n) throw MissingObject("no ad-unit network");
  return *n;
}

// Throws rather than returning null, so within showVideo a missing network ends in the no-video
// notice like other failures to show.
PlacementNetwork& placements(Engine& e) {
  PlacementNetwork* n = e.services().placements.get();
  if (!n) throw MissingObject("no placement network");
  return *n;
}

}  // namespace

void AdManager::onCreate() {
  // Every ad manager hands over the privacy choice, even one that is about to stay idle.
  placements(engine()).setMetaData("privacy", "mode", "mixed");
  // A second manager stops here with `listening_` not set by this call, so its own destruction
  // leaves the first one's registration and `instance` alone.
  if (auto* current = instance.tryGet(); current && current != this) return;
  instance = this;
  engine().keepAcrossScenes(gameObject());
  PlacementNetwork& p = placements(engine());
  p.addListener(this);
  listening_ = true;
  p.initialize(gameId, false);
  adUnits(engine()).initialize([] {});
  loadRetryVideo();
  loadHintVideo();
}

void AdManager::onDestroy() {
  // The network keeps a plain pointer to its listener: it must not outlive this object.
  if (listening_) placements(engine()).removeListener(this);
  listening_ = false;
  if (instance.tryGet() == this) instance.reset();
}

void AdManager::onFocusChanged(bool) { engine().setTimeScale(1); }

std::shared_ptr<RewardedAd> AdManager::loadVideo(const std::string& unitId) {
  std::shared_ptr<RewardedAd> ad = adUnits(engine()).createRewardedAd(unitId);
  ad->load();
  // The handlers hold the ad weakly: an ad holding itself would never be freed.
  Ref<AdManager> self(this);
  std::weak_ptr<RewardedAd> sender = ad;
  // Wraps a handler so that it does nothing once the manager or the ad is gone. The locked pointer
  // also keeps the ad alive until the handler returns.
  auto with = [self, sender](auto fn) {
    return [self, sender, fn](auto&&... args) {
      auto* me = self.tryGet();
      auto ad = sender.lock();
      if (me && ad) fn(*me, *ad, args...);
    };
  };
  ad->onLoaded = with([](AdManager& m, RewardedAd& a) { m.handleLoaded(a); });
  ad->onOpening = with([](AdManager& m, RewardedAd& a) { m.handleOpening(a); });
  ad->onFailedToShow = with([](AdManager& m, RewardedAd& a, const std::string& error) {
    m.handleFailedToShow(a, error);
  });
  ad->onUserEarnedReward = with([](AdManager& m, RewardedAd& a, const std::string& type, double amount) {
    m.handleRewardEarned(a, type, amount);
  });
  ad->onClosed = with([](AdManager& m, RewardedAd& a) { m.handleClosed(a); });
  return ad;
}

void AdManager::loadHintVideo() { hintVideo = loadVideo(hintUnitId); }

void AdManager::loadRetryVideo() { retryVideo = loadVideo(retryUnitId); }

void AdManager::giveTheOverlayItsWords() const {
  const std::string& language = engine().systemLanguage();
  AdOverlay::useWords(Translations::text("ads.videoTitle", language), Translations::text("ads.skip", language));
}

// Picks the sentence from the pending reward: kTimeReward gives the text of "ads.timeAfter". With
// nothing pending, or an unknown name, the result is an empty string.
std::string AdManager::wordsForTheVideo() const {
  const char* key = reward == kHintReward   ? "ads.hintAfter"
                    : reward == kTimeReward ? "ads.timeAfter"
                    : reward == kResumeReward ? "ads.resumeAfter"
                                              : nullptr;
  return key ? Translations::text(key, engine().systemLanguage()) : std::string();
}

void AdManager::showVideo(std::shared_ptr<RewardedAd> video) {
  // The video screen tells the player what the video pays, not which network plays it.
  AdOverlay::sayNext(wordsForTheVideo());
  giveTheOverlayItsWords();
  // The destructor clears the words on every way out, an exception included, so they can't turn up
  // on a later video that has nothing to do with this reward.
  struct Unsaid {
    ~Unsaid() {
      AdOverlay::sayNext("");
      AdOverlay::useWords("", "");
    }
  } unsaid;
  // A null or still loading ad goes straight to the placement network. An exception from either
  // path shows the notice and starts the wait for a connection, after which both networks are
  // initialized again.
  try {
    if (video && video->isLoaded())
      video->show();
    else
      showPlacementVideo();
  } catch (const std::exception& e) {
    log::warn(std::string("rewarded video could not be shown: ") + e.what());
    NoVideoNotice::show(engine());
    startRoutine(startWhenOnline(), "startWhenOnline");
  }
}

void AdManager::showHintVideo() {
  // Show first, load second: loading replaces `hintVideo` at once, so the other order would offer
  // an ad only just requested instead of the one that is ready. The new request is made even when
  // the old ad was not shown.
  showVideo(hintVideo);
  loadHintVideo();
}

void AdManager::showRetryVideo() {
  showVideo(retryVideo);
  loadRetryVideo();
}

// Sets the words itself because handleFailedToShow comes here directly, when showVideo may already
// have cleared them. Called from showVideo, the words are merely set and cleared twice.
void AdManager::showPlacementVideo() {
  AdOverlay::sayNext(wordsForTheVideo());
  giveTheOverlayItsWords();
  struct Unsaid {
    ~Unsaid() {
      AdOverlay::sayNext("");
      AdOverlay::useWords("", "");
    }
  } unsaid;
  PlacementNetwork& p = placements(engine());
  if (p.isReady(placementId))
    p.show(placementId);
  else {
    log::info("Rewarded video is not ready at the moment! Please try again later!");
    NoVideoNotice::show(engine());
  }
}

void AdManager::payReward() {
  if (reward != kHintReward && reward != kTimeReward && reward != kResumeReward)
    return;  // nothing pending, or a name no payout knows: it stays for a later video
  // The hint and the clock take their rewards; this side only says one was earned.
  engine().events().publish(RewardGranted{reward});
  Trace::get().event("reward", {{"name", reward}});
  // Cleared once paid, so a second finish report for the same video finds nothing pending and pays
  // nothing.
  reward.clear();
}

void AdManager::initializeAds() { startRoutine(startWhenOnline(), "startWhenOnline"); }

// A coroutine that checks the connection once a second without blocking the game; when already
// online it goes on without waiting.
Routine AdManager::startWhenOnline() {
  while (!engine().platform().internetReachable()) co_await seconds(1);
  PlacementNetwork& p = placements(engine());
  p.addListener(this);
  listening_ = true;
  p.initialize(gameId, false);
  adUnits(engine()).initialize([] {});
}

// The network's own reward type and amount are ignored: what is paid depends on `reward` alone.
void AdManager::handleRewardEarned(RewardedAd&, const std::string&, double) {
  log::info("rewarded video watched; pending reward: \"" + reward + "\"");
  payReward();
}

// The failure leaves `reward` untouched, so the placement video shown instead can still pay it.
void AdManager::handleFailedToShow(RewardedAd&, const std::string& error) {
  log::info("rewarded video failed to show (" + error + "); trying the placement network");
  showPlacementVideo();
}

void AdManager::handleLoaded(RewardedAd&) { log::info("rewarded video loaded"); }

void AdManager::handleOpening(RewardedAd&) { log::info("rewarded video opening"); }

void AdManager::handleClosed(RewardedAd&) { log::info("rewarded video closed"); }

void AdManager::onPlacementReady(const std::string&) {}

void AdManager::onPlacementError(const std::string&) {}

void AdManager::onPlacementStart(const std::string&) {}

// Only a finished video pays. Any other result keeps `reward` pending, and a failed one is also
// logged.
void AdManager::onPlacementFinish(const std::string&, ShowResult result) {
  if (result == ShowResult::Finished)
    payReward();
  else if (result == ShowResult::Failed)
    log::warn("The ad did not finish due to an error.");
}

}  // namespace fark::game
