/*
 * Hands each ad the same LocalAdFill, so the request count runs across all ads instead of
 * restarting for each.
 */
#include "platform/services/LocalAdUnitNetwork.h"

#include "platform/Engine.h"
#include "platform/services/LocalRewardedAd.h"

namespace fark {

LocalAdUnitNetwork::LocalAdUnitNetwork(Engine& engine, Settings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      fill_(std::make_shared<LocalAdFill>(settings_.adsMode, settings_.internet)) {}

void LocalAdUnitNetwork::initialize(std::function<void()> done) {
  // Posted rather than called here, so done does not run inside initialize().
  if (done) engine_.post(std::move(done));
}

std::shared_ptr<RewardedAd> LocalAdUnitNetwork::createRewardedAd(const std::string& adUnitId) {
  return std::make_shared<LocalRewardedAd>(engine_, settings_, fill_, adUnitId);
}

}  // namespace fark
