// The three rewarded-video networks as the game sees them. The local implementations simulate
// them (fill, delays, outcomes from settings); callbacks reach the game through Engine::post,
// as real networks' callbacks arrive from their own threads.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fark {

// What the local video screen says to the player, in the run's language: the game hands it the
// words for the video about to show (what it pays), as a real network's sheet would speak the
// device's language. Never an identifier: those are the networks' business.
struct VideoScreenTexts {
  std::string title = "Rewarded video";
  std::string note = "Skipping gives no reward";
  std::string skip = "Skip";
};

// --- the ad-unit network: ad objects addressed by an ad unit identifier ------------------
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void load() = 0;  // with a default request
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;  // throws std::runtime_error when the network cannot even try
  std::function<void()> onLoaded;
  std::function<void()> onOpening;
  std::function<void(const std::string& error)> onFailedToShow;
  std::function<void(const std::string& rewardType, double amount)> onUserEarnedReward;
  std::function<void()> onClosed;
};

class AdUnitNetwork {
 public:
  virtual ~AdUnitNetwork() = default;
  virtual void initialize(std::function<void()> done) = 0;
  virtual std::shared_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId) = 0;
};

// --- the placement network: placements by name, one listener ------------------------------
enum class ShowResult { Failed, Skipped, Finished };

class PlacementListener {
 public:
  virtual ~PlacementListener() = default;
  virtual void onPlacementReady(const std::string& placement) = 0;
  virtual void onPlacementError(const std::string& message) = 0;
  virtual void onPlacementStart(const std::string& placement) = 0;
  virtual void onPlacementFinish(const std::string& placement, ShowResult result) = 0;
};

class PlacementNetwork {
 public:
  virtual ~PlacementNetwork() = default;
  virtual void setMetaData(const std::string& category, const std::string& key, const std::string& value) = 0;
  // The listener must outlive its registration or be removed.
  virtual void addListener(PlacementListener* l) = 0;
  virtual void removeListener(PlacementListener* l) = 0;
  virtual void initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool isReady(const std::string& placement) const = 0;
  virtual void show(const std::string& placement) = 0;
};

// --- the mediation network: availability and events only -----------------------------------
class MediationNetwork {
 public:
  virtual ~MediationNetwork() = default;
  virtual void init(const std::string& appKey, const std::vector<std::string>& adKinds) = 0;
  virtual void shouldTrackNetworkState(bool on) = 0;
  virtual bool isRewardedVideoAvailable() const = 0;
  std::function<void(const std::string& placement)> onRewarded;
  std::function<void()> onClosed;
  std::function<void(const std::string& error)> onShowFailed;
  std::function<void(bool available)> onAvailabilityChanged;
};

}  // namespace fark
