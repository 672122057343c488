// The simulated placement network: one fill for every placement name, fetched after
// initialize and again after each show (and retried a while after a fetch that found nothing,
// as the real network keeps trying). Its listeners hear everything on the frame loop, through
// the network's own thread.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/services/Ads.h"
#include "platform/services/LocalAdFill.h"
#include "platform/services/Settings.h"

namespace fark {

class Engine;
class SimCallbackThread;

class SimPlacementNetwork : public PlacementNetwork {
 public:
  SimPlacementNetwork(Engine& engine, Settings settings, std::shared_ptr<SimCallbackThread> thread);
  ~SimPlacementNetwork() override;
  void setMetaData(const std::string& category, const std::string& key, const std::string& value) override;
  void addListener(PlacementListener* l) override;
  void removeListener(PlacementListener* l) override;
  void initialize(const std::string& gameId, bool testMode) override;
  bool isReady(const std::string& placement) const override;
  // Throws std::runtime_error without a connection.
  void show(const std::string& placement) override;

  const std::string& metaData(const std::string& category, const std::string& key) const;
  bool initialized() const { return initialized_; }
  const std::string& gameId() const { return gameId_; }

  // A fetch that found nothing is tried again after this many seconds.
  static constexpr double kRetrySeconds = 5;

 private:
  void fetch(double delay);
  void notify(std::function<void(PlacementListener&)> fn);
  void failShow(const std::string& placement, const std::string& why);

  Engine& engine_;
  Settings settings_;
  std::shared_ptr<SimCallbackThread> thread_;
  LocalAdFill fill_;
  std::map<std::string, std::string> meta_;
  std::vector<PlacementListener*> listeners_;
  std::string gameId_;
  mutable std::set<std::string> asked_;  // placements the game has asked about, told when ready
  bool initialized_ = false, ready_ = false, fetching_ = false;
  // Timers and posted calls outlive nothing: they check this before touching the network.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fark
