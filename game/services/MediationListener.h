// The mediation network's rewarded-video events. The ad manager never starts this network, so
// this listener brings it up when it is created and takes its events: a reward pays through
// the ad manager, and the availability it reports lets the video buttons light up.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace fark::game {

class MediationListener : public Behaviour<MediationListener> {
 public:
  static const char* kindName() { return "MediationListener"; }
  const char* className() const override { return "MediationListener"; }

  std::string appKey;  // from the settings
  bool videoReady = false;
  static Ref<MediationListener> instance;

  // The one ad kind the game asks the mediation network for.
  static constexpr const char* kRewardedVideo = "rewardedVideo";

  void onCreate() override;

  void handleRewarded(const std::string& placement);
  void handleClosed();
  void handleShowFailed(const std::string& error);
  void handleAvailabilityChanged(bool available);

 private:
  void startNetwork();
};

}  // namespace fark::game
