// The simulated ad-unit network: ad objects per unit identifier, all drawing on one fill
// sequence, so a flaky run fills every other request whatever unit asks.
#pragma once
#include <memory>

#include "platform/services/Ads.h"
#include "platform/services/LocalAdFill.h"
#include "platform/services/Settings.h"

namespace fark {

class Engine;
class SimCallbackThread;

class SimAdUnitNetwork : public AdUnitNetwork {
 public:
  SimAdUnitNetwork(Engine& engine, Settings settings, std::shared_ptr<SimCallbackThread> thread);
  void initialize(std::function<void()> done) override;
  std::shared_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId) override;
  bool initialized() const { return initialized_; }

 private:
  Engine& engine_;
  Settings settings_;
  std::shared_ptr<SimCallbackThread> thread_;
  std::shared_ptr<LocalAdFill> fill_;
  bool initialized_ = false;
};

}  // namespace fark
