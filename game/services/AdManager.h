// The ad manager, in the ad scene and kept across every scene change: it starts the ad-unit
// and placement networks, keeps a hint video and a retry video loaded, shows one when a button
// asks, and publishes the pending reward (RewardEvents.h) when a network reports a video
// watched to the end.
#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/services/Ads.h"

namespace fark::game {

class AdManager : public Behaviour<AdManager>, public PlacementListener {
 public:
  static const char* kindName() { return "AdManager"; }
  const char* className() const override { return "AdManager"; }

  // The identifiers come from the settings; the scene copies them in.
  std::string hintUnitId;
  std::string retryUnitId;
  std::string gameId;
  std::string placementId = "tips";
  std::shared_ptr<RewardedAd> hintVideo;
  std::shared_ptr<RewardedAd> retryVideo;
  // The rewards a video can pay. They name the payout in the trace, so they stay as they are.
  static constexpr const char* kHintReward = "hint";
  static constexpr const char* kTimeReward = "time";
  static constexpr const char* kResumeReward = "resumeAD";
  std::string reward;  // what the next watched video pays; "" when nothing is pending
  static Ref<AdManager> instance;

  void onCreate() override;
  void onDestroy() override;
  void onFocusChanged(bool focused) override;

  void showHintVideo();
  void showRetryVideo();
  void showPlacementVideo();
  void payReward();
  void loadHintVideo();
  void loadRetryVideo();
  void initializeAds();
  Routine startWhenOnline();

  // Handlers of the ad-unit network, attached to both videos.
  void handleRewardEarned(RewardedAd& sender, const std::string& rewardType, double amount);
  void handleFailedToShow(RewardedAd& sender, const std::string& error);
  void handleLoaded(RewardedAd& sender);
  void handleOpening(RewardedAd& sender);
  void handleClosed(RewardedAd& sender);

  // The placement network's listener.
  void onPlacementReady(const std::string& placement) override;
  void onPlacementError(const std::string& message) override;
  void onPlacementStart(const std::string& placement) override;
  void onPlacementFinish(const std::string& placement, ShowResult result) override;

 private:
  // What the video screen says: what the pending reward will be.
  std::string wordsForTheVideo() const;
  // The video screen's own title and Skip in the player's language.
  void giveTheOverlayItsWords() const;
  std::shared_ptr<RewardedAd> loadVideo(const std::string& unitId);
  void showVideo(std::shared_ptr<RewardedAd> video);
  bool listening_ = false;
};

}  // namespace fark::game
