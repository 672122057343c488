/*
 * Keeps one ready flag for all placement names: a timed fetch sets it, show spends it, and the
 * video's end starts the next fetch. Asking isReady also records the name, and the recorded names
 * are the ones announced when a fetch succeeds. Listeners are called through notify, by way of the
 * callback thread and the frame loop. Timers, the video's end and posted calls check alive_ before
 * they touch the network.
 */
#include "platform/services/SimPlacementNetwork.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/LocalTimer.h"
#include "platform/services/SimCallbackThread.h"
#include "platform/services/SimReach.h"

namespace fark {

SimPlacementNetwork::SimPlacementNetwork(Engine& engine, Settings settings, std::shared_ptr<SimCallbackThread> thread)
    : engine_(engine),
      settings_(std::move(settings)),
      thread_(std::move(thread)),
      fill_(settings_.adsMode, settings_.internet) {}

namespace {
void traceAd(const std::string& placement, const char* result) {
  Trace::get().event("ad", {{"network", "placement"}, {"placement", placement}, {"result", result}});
}
}  // namespace

SimPlacementNetwork::~SimPlacementNetwork() { *alive_ = false; }

void SimPlacementNetwork::setMetaData(const std::string& category, const std::string& key, const std::string& value) {
  meta_[category + "." + key] = value;
}

// An unset key gives a reference to one lasting empty string, so it looks the same as a value that
// was set to empty.
const std::string& SimPlacementNetwork::metaData(const std::string& category, const std::string& key) const {
  static const std::string none;
  auto it = meta_.find(category + "." + key);
  return it == meta_.end() ? none : it->second;
}

// Null and repeated listeners are ignored, so each hears an event once. The pointers are not
// owned: a listener must be removed before it is destroyed.
void SimPlacementNetwork::addListener(PlacementListener* l) {
  if (l && std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}

void SimPlacementNetwork::removeListener(PlacementListener* l) { std::erase(listeners_, l); }

void SimPlacementNetwork::initialize(const std::string& gameId, bool testMode) {
  if (gameId.empty()) log::warn("placement network: initialised without a game id (check the settings)");
  if (testMode) log::info("placement network: test mode");
  gameId_ = gameId;
  initialized_ = true;
  if (!ready_) fetch(settings_.loadDelay);
}

bool SimPlacementNetwork::isReady(const std::string& placement) const {
  // The name is recorded even before initialize, so a game that asked too early is still told when
  // the video is there.
  asked_.insert(placement);
  return initialized_ && ready_ && simReachable(engine_, settings_);
}

void SimPlacementNetwork::fetch(double delay) {
  // One fetch at a time: a request made while another is pending is dropped along with its own
  // delay.
  if (fetching_) return;
  fetching_ = true;
  std::weak_ptr<bool> alive = alive_;
  afterRealSeconds(engine_, delay, [this, alive] {
    if (auto a = alive.lock(); !a || !*a) return;
    // Cleared before the retry below, which would otherwise return at once and end the retries.
    fetching_ = false;
    if (gameId_.empty() || !simReachable(engine_, settings_) || !fill_.next()) {
      // A network that can never fill stops asking; a re-initialise starts it again.
      if (fill_.possible() && !gameId_.empty()) fetch(kRetrySeconds);
      return;
    }
    ready_ = true;
    // A copy, because the call runs later and a listener may ask isReady from its handler, which
    // inserts into asked_.
    std::set<std::string> names = asked_;
    notify([names](PlacementListener& l) {
      for (auto& n : names) l.onPlacementReady(n);
    });
  });
}

void SimPlacementNetwork::notify(std::function<void(PlacementListener&)> fn) {
  std::weak_ptr<bool> alive = alive_;
  thread_->deliver([this, alive, fn = std::move(fn)] {
    if (auto a = alive.lock(); !a || !*a) return;
    // Only listeners still registered when the call arrives hear it.
    for (PlacementListener* l : std::vector(listeners_))
      if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) fn(*l);
  });
}

// Each listener hears the error and then a finish with Failed, so code that waits for the finish
// is released on failure as well.
void SimPlacementNetwork::failShow(const std::string& placement, const std::string& why) {
  traceAd(placement, "failed");
  notify([placement, why](PlacementListener& l) {
    l.onPlacementError(why);
    l.onPlacementFinish(placement, ShowResult::Failed);
  });
}

void SimPlacementNetwork::show(const std::string& placement) {
  // Tested before isReady, which is also false offline: a lost connection throws, with no trace
  // and no listener call, while other failures go through failShow.
  if (!simReachable(engine_, settings_)) throw std::runtime_error("placement network: no internet connection");
  if (!isReady(placement)) return failShow(placement, "placement " + placement + " is not ready");
  std::weak_ptr<bool> alive = alive_;
  auto video = AdOverlay::open(engine_, settings_.adSeconds, [this, alive, placement](bool watched) {
    traceAd(placement, watched ? "completed" : "skipped");
    if (auto a = alive.lock(); !a || !*a) return;
    fetch(settings_.loadDelay);
    ShowResult result = watched ? ShowResult::Finished : ShowResult::Skipped;
    notify([placement, result](PlacementListener& l) { l.onPlacementFinish(placement, result); });
  });
  if (!video) return failShow(placement, "another video is playing");
  // Spent only once the overlay has opened; a show refused because another video is playing leaves
  // the fill ready.
  ready_ = false;
  traceAd(placement, "shown");
  notify([placement](PlacementListener& l) { l.onPlacementStart(placement); });
}

}  // namespace fark
