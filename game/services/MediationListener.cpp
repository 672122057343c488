/*
 * Routes the mediation network's events into the game: onCreate attaches the handlers and then
 * starts the network. Rewards and failed shows go on to AdManager, availability is kept in
 * videoReady, and a closed video starts the network again.
 */
#include "game/services/MediationListener.h"

#include "game/services/AdManager.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace fark::game {

Ref<MediationListener> MediationListener::instance;

namespace {

MediationNetwork& mediation(Engine& e) {
  MediationNetwork* n = e.services().mediation.get();
  if (!n) throw MissingObject("no mediation network");
  return *n;
}

}  // namespace

void MediationListener::onCreate() {
  // The newest listener takes over: `instance` and the four handlers below are overwritten without
  // a check for an earlier one.
  instance = this;
  MediationNetwork& m = mediation(engine());
  // The network's events outlive any one listener; one whose object has gone hears nothing.
  Ref<MediationListener> self(this);
  m.onRewarded = [self](const std::string& placement) {
    if (auto* r = self.tryGet()) r->handleRewarded(placement);
  };
  m.onClosed = [self] {
    if (auto* r = self.tryGet()) r->handleClosed();
  };
  m.onShowFailed = [self](const std::string& error) {
    if (auto* r = self.tryGet()) r->handleShowFailed(error);
  };
  m.onAvailabilityChanged = [self](bool available) {
    if (auto* r = self.tryGet()) r->handleAvailabilityChanged(available);
  };
  // Comes after the handlers are set, so events raised during init already reach them.
  startNetwork();
}

void MediationListener::startNetwork() {
  MediationNetwork& m = mediation(engine());
  m.init(appKey, {kRewardedVideo});
  m.shouldTrackNetworkState(true);
}

// Needs a live AdManager; the placement name is ignored, as its pending `reward` decides the
// payout.
void MediationListener::handleRewarded(const std::string&) { AdManager::instance->payReward(); }

void MediationListener::handleClosed() { startNetwork(); }

void MediationListener::handleShowFailed(const std::string&) { AdManager::instance->showPlacementVideo(); }

void MediationListener::handleAvailabilityChanged(bool available) { videoReady = available; }

}  // namespace fark::game
