// The simulated ad-unit network: ad objects per unit identifier, all sharing one fill sequence.
#pragma once
#include <memory>

#include "platform/services/Ads.h"
#include "platform/services/LocalAdFill.h"
#include "platform/services/Settings.h"

namespace fark {

class Engine;

class LocalAdUnitNetwork : public AdUnitNetwork {
 public:
  LocalAdUnitNetwork(Engine& engine, Settings settings);
  void initialize(std::function<void()> done) override;
  std::shared_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId) override;

 private:
  Engine& engine_;
  Settings settings_;
  std::shared_ptr<LocalAdFill> fill_;
};

}  // namespace fark
