/*
 * Connects the mediation network to Reklamsc. Handlers are attached first and the network started
 * after; from then on a reward triggers give_reward, a failed show tries the placement video, and
 * availability changes are stored in rewardedVideoAvailability. Closing a video runs the start
 * again.
 */
#include "game/services/Rewarded.h"

#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "game/services/Reklamsc.h"

namespace fark::game {

Ref<Rewarded> Rewarded::instance;

namespace {

MediationNetwork& mediation(Engine& e) {
  MediationNetwork* n = e.services().mediation.get();
  if (!n) throw MissingObject("no mediation network");
  return *n;
}

}  // namespace

void Rewarded::onCreate() {
  // There is no check for an existing instance: a later object replaces both this pointer and the
  // network's handlers.
  instance = this;
  MediationNetwork& m = mediation(engine());
  // The network's events outlive any one listener; one whose object has gone hears nothing.
  Ref<Rewarded> self(this);
  m.onRewarded = [self](const std::string& placement) {
    if (auto* r = self.tryGet()) r->RewardedVideoAdRewardedEvent(placement);
  };
  m.onClosed = [self] {
    if (auto* r = self.tryGet()) r->RewardedVideoAdClosedEvent();
  };
  m.onShowFailed = [self](const std::string& error) {
    if (auto* r = self.tryGet()) r->InterstitialAdShowFailedEvent(error);
  };
  m.onAvailabilityChanged = [self](bool available) {
    if (auto* r = self.tryGet()) r->RewardedVideoAvailabilityChangedEvent(available);
  };
  startNetwork();
}

// Runs at creation and again after each closed video, so anything added here must bear being
// repeated.
void Rewarded::startNetwork() {
  MediationNetwork& m = mediation(engine());
  m.init(appkey, {kRewardedVideo});
  m.shouldTrackNetworkState(true);
}

// Relies on Reklamsc::instance being set, so a Reklamsc must have been created and still exist.
// The placement argument has no effect on what is paid.
void Rewarded::RewardedVideoAdRewardedEvent(const std::string&) { Reklamsc::instance->give_reward(); }

void Rewarded::RewardedVideoAdClosedEvent() { startNetwork(); }

void Rewarded::InterstitialAdShowFailedEvent(const std::string&) { Reklamsc::instance->ShowRewardedVideo(); }

void Rewarded::RewardedVideoAvailabilityChangedEvent(bool available) { rewardedVideoAvailability = available; }

}  // namespace fark::game
