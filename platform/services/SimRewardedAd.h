// One rewarded video of the simulated ad-unit network. It loads after the configured delay when
// the network fills the request, and a loaded one plays once, in an AdOverlay. Its callbacks
// come from the network's thread through the frame loop, after the call that caused them.
#pragma once
#include <memory>
#include <string>

#include "platform/services/Ads.h"
#include "platform/services/LocalAdFill.h"
#include "platform/services/Settings.h"

namespace fark {

class Engine;
class SimCallbackThread;

class SimRewardedAd : public RewardedAd, public std::enable_shared_from_this<SimRewardedAd> {
 public:
  SimRewardedAd(Engine& engine, Settings settings, std::shared_ptr<LocalAdFill> fill,
                std::shared_ptr<SimCallbackThread> thread, std::string unitId);
  void load() override;
  bool isLoaded() const override { return loaded_; }
  // Throws std::runtime_error without a connection: the network cannot even try.
  void show() override;
  const std::string& unitId() const { return unitId_; }

 private:
  void failToShow(const std::string& why);
  void trace(const char* result) const;

  Engine& engine_;
  Settings settings_;
  std::shared_ptr<LocalAdFill> fill_;
  std::shared_ptr<SimCallbackThread> thread_;
  std::string unitId_;
  bool loaded_ = false;
  int loadRequest_ = 0;  // a later load() supersedes one still pending
};

}  // namespace fark
