/*
 * Answers availability from its own fill sequence once init() has run, and announces it through
 * onAvailabilityChanged after the load delay.
 */
#include "platform/services/LocalMediationNetwork.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/LocalTimer.h"

namespace fark {

LocalMediationNetwork::LocalMediationNetwork(Engine& engine, Settings settings)
    : engine_(engine), settings_(std::move(settings)), fill_(settings_.adsMode, settings_.internet) {}

LocalMediationNetwork::~LocalMediationNetwork() { *alive_ = false; }

void LocalMediationNetwork::init(const std::string& appKey, const std::vector<std::string>& adKinds) {
  if (appKey.empty()) log::warn("mediation network: started without an app key");
  if (adKinds.empty()) log::warn("mediation network: started for no ad kinds");
  initialized_ = true;
  std::weak_ptr<bool> alive = alive_;
  afterRealSeconds(engine_, settings_.loadDelay, [this, alive] {
    // The timer can fire after the network is gone, so the token is checked before any member is
    // touched.
    if (auto a = alive.lock(); !a || !*a) return;
    if (onAvailabilityChanged) onAvailabilityChanged(isRewardedVideoAvailable());
  });
}

// Each answer after init() spends a turn, the announcement's included: if that comes first in a
// flaky run it says yes and the next query no. Before init() no turn is spent.
bool LocalMediationNetwork::isRewardedVideoAvailable() const { return initialized_ && fill_.next(); }

}  // namespace fark
