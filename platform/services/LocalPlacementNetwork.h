// The simulated placement network: one fill for every placement name, fetched after
// initialize and again after each show; notifications go to the listeners on the frame loop.
#pragma once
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

class LocalPlacementNetwork : public PlacementNetwork {
 public:
  LocalPlacementNetwork(Engine& engine, Settings settings);
  ~LocalPlacementNetwork() override;
  void setMetaData(const std::string& category, const std::string& key, const std::string& value) override;
  void addListener(PlacementListener* l) override;
  void removeListener(PlacementListener* l) override;
  void initialize(const std::string& gameId, bool testMode) override;
  bool isReady(const std::string& placement) const override;
  void show(const std::string& placement) override;

  const std::string& metaData(const std::string& category, const std::string& key) const;
  bool initialized() const { return initialized_; }

 private:
  void fetch();
  // Calls fn on each listener still registered at the moment of delivery: now, or on the next
  // frame through Engine::post.
  void deliver(const std::function<void(PlacementListener&)>& fn);
  void notify(std::function<void(PlacementListener&)> fn);
  void failShow(const std::string& placement, const std::string& why);

  Engine& engine_;
  Settings settings_;
  LocalAdFill fill_;
  std::map<std::string, std::string> meta_;
  std::vector<PlacementListener*> listeners_;
  std::string gameId_;
  mutable std::set<std::string> asked_;  // placements the game has asked about, for "ready"
  bool initialized_ = false, ready_ = false, fetching_ = false;
  // Posted work outlives nothing: it checks this token before touching the network.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fark
