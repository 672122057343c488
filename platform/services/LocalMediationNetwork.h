// The simulated mediation network: it only reports availability (per the ads mode, once
// started) and raises events; nothing asks it to show a video.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Ads.h"
#include "platform/services/LocalAdFill.h"
#include "platform/services/Settings.h"

namespace fark {

class Engine;

class LocalMediationNetwork : public MediationNetwork {
 public:
  LocalMediationNetwork(Engine& engine, Settings settings);
  ~LocalMediationNetwork() override;
  void init(const std::string& appKey, const std::vector<std::string>& adKinds) override;
  void shouldTrackNetworkState(bool on) override { trackNetwork_ = on; }
  // Each query is one look at the network; a flaky one answers yes every other time.
  bool isRewardedVideoAvailable() const override;
  bool initialized() const { return initialized_; }

 private:
  Engine& engine_;
  Settings settings_;
  mutable LocalAdFill fill_;
  bool initialized_ = false, trackNetwork_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fark
