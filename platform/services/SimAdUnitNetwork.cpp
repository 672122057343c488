/*
 * Creates simulated rewarded ads that share one fill sequence and one callback thread, both held
 * by shared pointer so that an ad can outlive the network.
 */
#include "platform/services/SimAdUnitNetwork.h"

#include "platform/Log.h"
#include "platform/services/SimCallbackThread.h"
#include "platform/services/SimRewardedAd.h"

namespace fark {

// The fill reads the member settings_, because the parameter has been moved from by then.
SimAdUnitNetwork::SimAdUnitNetwork(Engine& engine, Settings settings, std::shared_ptr<SimCallbackThread> thread)
    : engine_(engine),
      settings_(std::move(settings)),
      thread_(std::move(thread)),
      fill_(std::make_shared<LocalAdFill>(settings_.adsMode, settings_.internet)) {}

// The flag is set at once, while the callback is handed to the callback thread.
void SimAdUnitNetwork::initialize(std::function<void()> done) {
  initialized_ = true;
  if (done) thread_->deliver(std::move(done));
}

std::shared_ptr<RewardedAd> SimAdUnitNetwork::createRewardedAd(const std::string& adUnitId) {
  // The ad is still created, so the caller gets an object rather than null.
  if (adUnitId.empty()) log::warn("ad-unit network: an ad without a unit identifier never fills (check the settings)");
  return std::make_shared<SimRewardedAd>(engine_, settings_, fill_, thread_, adUnitId);
}

}  // namespace fark
