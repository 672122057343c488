// One simulated rewarded video of the ad-unit network. It loads after the configured delay when
// the network fills the request, and a loaded one plays once.
#pragma once
#include <memory>
#include <string>

#include "platform/services/Ads.h"
#include "platform/services/LocalAdFill.h"
#include "platform/services/Settings.h"

namespace fark {

class Engine;

class LocalRewardedAd : public RewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
 public:
  LocalRewardedAd(Engine& engine, const Settings& settings, std::shared_ptr<LocalAdFill> fill, std::string unitId);
  void load() override;
  bool isLoaded() const override { return loaded_; }
  void show() override;
  const std::string& unitId() const { return unitId_; }

 private:
  void failToShow(const std::string& why);
  Engine& engine_;
  double loadDelay_, adSeconds_;
  bool internet_;
  std::shared_ptr<LocalAdFill> fill_;
  std::string unitId_;
  bool loaded_ = false;
  int loadRequest_ = 0;  // a later load() supersedes an earlier one still pending
};

}  // namespace fark
