// The simulated mediation network. The game only starts it, asks whether a rewarded video is
// available and listens to its four events; it keeps the availability the last fetch found,
// tells every change, and while it tracks the network state it follows the connection. It can
// also play a video of its own (nothing in the game asks it to), which raises the rewarded and
// closed events, or show-failed when nothing is available.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Ads.h"
#include "platform/services/LocalAdFill.h"
#include "platform/services/Settings.h"

namespace fark {

class Engine;
class SimCallbackThread;

class SimMediationNetwork : public MediationNetwork {
 public:
  SimMediationNetwork(Engine& engine, Settings settings, std::shared_ptr<SimCallbackThread> thread);
  ~SimMediationNetwork() override;
  void init(const std::string& appKey, const std::vector<std::string>& adKinds) override;
  void shouldTrackNetworkState(bool on) override;
  bool isRewardedVideoAvailable() const override;

  void showRewardedVideo(const std::string& placement);
  bool initialized() const { return initialized_; }
  const std::string& appKey() const { return appKey_; }

  // How often a network that tracks the connection looks at it.
  static constexpr double kTrackSeconds = 1;

 private:
  void fetch();
  void setAvailable(bool on);
  void watchConnection();
  void raise(std::function<void(SimMediationNetwork&)> fn);

  Engine& engine_;
  Settings settings_;
  std::shared_ptr<SimCallbackThread> thread_;
  LocalAdFill fill_;
  std::string appKey_;
  bool initialized_ = false, available_ = false, answered_ = false, fetching_ = false;
  bool tracking_ = false, watching_ = false, wasReachable_ = true;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fark
