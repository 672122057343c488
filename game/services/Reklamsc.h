// The ad manager, in the ad scene and kept across every scene change: it starts the ad-unit
// and placement networks, keeps a hint video and a retry video loaded, shows one when a button
// asks, and pays the pending reward when a network reports a video watched to the end.
#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/services/Ads.h"

namespace fark::game {

class Reklamsc : public Behaviour<Reklamsc>, public PlacementListener {
 public:
  static const char* kindName() { return "Reklamsc"; }
  const char* className() const override { return "Reklamsc"; }

  // The identifiers come from the settings; the scene copies them in.
  std::string rewarded_Ad_ID;
  std::string rewardedReTry_Ad_ID;
  std::string gameId;
  std::string myPlacementId = "tips";
  std::shared_ptr<RewardedAd> rewardedAd;
  std::shared_ptr<RewardedAd> rewardedReTry;
  std::string reward;  // what the next watched video pays; "" when nothing is pending
  static Ref<Reklamsc> instance;

  // The level scene's timer label, by object name: the "resumeAD" payout goes to it.
  std::string timerLabelName = "Timer";

  void onCreate() override;
  void onDestroy() override;
  void onFocusChanged(bool focused) override;

  void showVideoAd();
  void showVideoAdRetry();
  void ShowRewardedVideo();
  void give_reward();
  void loadRewardVideo();
  void loadRewardRetryVideo();
  void initiliazeAds();
  Routine Internet_not_Reachable();

  // Handlers of the ad-unit network, attached to both videos.
  void HandleUserEarnedReward(RewardedAd& sender, const std::string& rewardType, double amount);
  void HandleRewardedAdFailedToShow(RewardedAd& sender, const std::string& error);
  void HandleRewardedAdLoaded(RewardedAd& sender);
  void HandleRewardedAdOpening(RewardedAd& sender);
  void HandleRewardedAdClosed(RewardedAd& sender);

  // The placement network's listener.
  void onPlacementReady(const std::string& placement) override;
  void onPlacementError(const std::string& message) override;
  void onPlacementStart(const std::string& placement) override;
  void onPlacementFinish(const std::string& placement, ShowResult result) override;

 private:
  std::shared_ptr<RewardedAd> loadVideo(const std::string& unitId);
  void showVideo(std::shared_ptr<RewardedAd> video);
  bool listening_ = false;
};

}  // namespace fark::game
