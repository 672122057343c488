/*
 * Keeps one ready flag for all placements and moves it through fetch, show and fetch again.
 * initialize() starts the first fetch; a fill sets the flag and tells listeners about each
 * placement asked for so far. show() spends the fill, and the end of the video starts the next
 * fetch before reporting the result. Start and failure notices are posted, while ready and finish
 * notices go straight out from the timer and video callbacks.
 */
#include "platform/services/LocalPlacementNetwork.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/services/LocalTimer.h"
#include "platform/services/LocalVideoOverlay.h"

namespace fark {

namespace {
void traceAd(const char* result) { Trace::get().event("ad", {{"network", "placement"}, {"result", result}}); }
}  // namespace

LocalPlacementNetwork::LocalPlacementNetwork(Engine& engine, Settings settings)
    : engine_(engine), settings_(std::move(settings)), fill_(settings_.adsMode, settings_.internet) {}

LocalPlacementNetwork::~LocalPlacementNetwork() { *alive_ = false; }

void LocalPlacementNetwork::setMetaData(const std::string& category, const std::string& key, const std::string& value) {
  meta_[category + "." + key] = value;
}

const std::string& LocalPlacementNetwork::metaData(const std::string& category, const std::string& key) const {
  // Static, so the reference returned for an unknown key stays valid.
  static const std::string none;
  auto it = meta_.find(category + "." + key);
  return it == meta_.end() ? none : it->second;
}

void LocalPlacementNetwork::addListener(PlacementListener* l) {
  // Null and repeated listeners are ignored, so each hears an event once.
  if (l && std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}

void LocalPlacementNetwork::removeListener(PlacementListener* l) { std::erase(listeners_, l); }

void LocalPlacementNetwork::initialize(const std::string& gameId, bool testMode) {
  if (gameId.empty()) log::warn("placement network: initialised without a game id");
  if (testMode) log::info("placement network: test mode");
  gameId_ = gameId;
  initialized_ = true;
  if (!ready_) fetch();
}

bool LocalPlacementNetwork::isReady(const std::string& placement) const {
  // Noted even before initialize(), because the ready notice goes only to names in asked_.
  asked_.insert(placement);
  return initialized_ && ready_;
}

void LocalPlacementNetwork::fetch() {
  // One fetch at a time: a second request while the timer runs would use up another turn of the
  // fill sequence.
  if (fetching_) return;
  fetching_ = true;
  std::weak_ptr<bool> alive = alive_;
  afterRealSeconds(engine_, settings_.loadDelay, [this, alive] {
    if (auto a = alive.lock(); !a || !*a) return;
    fetching_ = false;
    if (!fill_.next()) return;
    ready_ = true;
    // A copy, since a listener may call isReady() with a new name and add to asked_ during the
    // loop.
    std::set<std::string> names = asked_;
    deliver([&](PlacementListener& l) {
      for (auto& n : names) l.onPlacementReady(n);
    });
  });
}

void LocalPlacementNetwork::deliver(const std::function<void(PlacementListener&)>& fn) {
  // Walks a copy but checks the live list: if the first listener removes the second, the second is
  // not called, and one added meanwhile waits for the next event.
  for (PlacementListener* l : std::vector(listeners_))
    if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) fn(*l);
}

void LocalPlacementNetwork::notify(std::function<void(PlacementListener&)> fn) {
  std::weak_ptr<bool> alive = alive_;
  engine_.post([this, alive, fn = std::move(fn)] {
    if (auto a = alive.lock(); a && *a) deliver(fn);
  });
}

void LocalPlacementNetwork::failShow(const std::string& placement, const std::string& why) {
  traceAd("failed");
  // Each listener gets the error and then the Failed finish, after show() has returned.
  notify([placement, why](PlacementListener& l) {
    l.onPlacementError(why);
    l.onPlacementFinish(placement, ShowResult::Failed);
  });
}

void LocalPlacementNetwork::show(const std::string& placement) {
  // Only a lost connection throws; other refusals reach the listeners through failShow().
  if (!settings_.internet) throw std::runtime_error("placement network: no internet connection");
  if (!isReady(placement)) return failShow(placement, "placement " + placement + " is not ready");
  std::weak_ptr<bool> alive = alive_;
  bool started = LocalVideoOverlay::play(engine_, settings_.adSeconds, [this, alive, placement](bool watched) {
    // Traced before the token check, so the outcome is recorded even if the network is gone.
    traceAd(watched ? "completed" : "skipped");
    if (auto a = alive.lock(); !a || !*a) return;
    ShowResult result = watched ? ShowResult::Finished : ShowResult::Skipped;
    fetch();
    deliver([&](PlacementListener& l) { l.onPlacementFinish(placement, result); });
  });
  if (!started) return failShow(placement, "another video is playing");
  // Cleared only once the video has started, so a refusal because another is playing keeps the
  // fill for a later show().
  ready_ = false;
  traceAd("shown");
  notify([placement](PlacementListener& l) { l.onPlacementStart(placement); });
}

}  // namespace fark
