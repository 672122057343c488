// The mediation network's rewarded-video events. The ad manager never starts this network, so
// this listener brings it up when it is created and takes its events: a reward pays through
// the ad manager, and the availability it reports lets the video buttons light up.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace fark::game {

class Rewarded : public Behaviour<Rewarded> {
 public:
  static const char* kindName() { return "Rewarded"; }
  const char* className() const override { return "Rewarded"; }

  std::string appkey;  // from the settings
  bool rewardedVideoAvailability = false;
  static Ref<Rewarded> instance;

  // The one ad kind the game asks the mediation network for.
  static constexpr const char* kRewardedVideo = "rewardedVideo";

  void onCreate() override;

  void RewardedVideoAdRewardedEvent(const std::string& placement);
  void RewardedVideoAdClosedEvent();
  void InterstitialAdShowFailedEvent(const std::string& error);
  void RewardedVideoAvailabilityChangedEvent(bool available);

 private:
  void startNetwork();
};

}  // namespace fark::game
