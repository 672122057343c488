/*
 * Stands in for a mediation network with no servers behind it: a timer plays the download, the app
 * key, the connection and fill_ decide its outcome, and AdOverlay shows the video. Each answer
 * goes through setAvailable, which keeps the state and raises an event when there is news. Events
 * pass through raise to the callback thread and from there to the frame loop. Timers, the video's
 * end and raised events hold alive_ weakly and leave the network alone once it is gone.
 */
#include "platform/services/SimMediationNetwork.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/LocalTimer.h"
#include "platform/services/SimCallbackThread.h"
#include "platform/services/SimReach.h"

namespace fark {

namespace {
void traceAd(const std::string& placement, const char* result) {
  Trace::get().event("ad", {{"network", "mediation"}, {"placement", placement}, {"result", result}});
}
}  // namespace

SimMediationNetwork::SimMediationNetwork(Engine& engine, Settings settings, std::shared_ptr<SimCallbackThread> thread)
    : engine_(engine),
      settings_(std::move(settings)),
      thread_(std::move(thread)),
      fill_(settings_.adsMode, settings_.internet) {}

SimMediationNetwork::~SimMediationNetwork() { *alive_ = false; }

// The liveness check runs on the frame loop, when the call arrives, not when it is raised. Each fn
// tests its handler there too, so a handler set or cleared in between counts.
void SimMediationNetwork::raise(std::function<void(SimMediationNetwork&)> fn) {
  std::weak_ptr<bool> alive = alive_;
  thread_->deliver([this, alive, fn = std::move(fn)] {
    if (auto a = alive.lock(); a && *a) fn(*this);
  });
}

void SimMediationNetwork::init(const std::string& appKey, const std::vector<std::string>& adKinds) {
  if (appKey.empty()) log::warn("mediation network: started without an app key (check the settings)");
  if (adKinds.empty()) log::warn("mediation network: started for no ad kinds");
  appKey_ = appKey;
  initialized_ = true;
  if (!available_) fetch();
}

// A fetch that answers "no" is not repeated by itself; another init or a tracked return of the
// connection starts the next one.
void SimMediationNetwork::fetch() {
  if (fetching_) return;
  fetching_ = true;
  std::weak_ptr<bool> alive = alive_;
  afterRealSeconds(engine_, settings_.loadDelay, [this, alive] {
    if (auto a = alive.lock(); !a || !*a) return;
    fetching_ = false;
    // fill_ is asked last, so a missing key or connection does not draw an answer from it. The key
    // is read now, so a later init during the delay counts.
    setAvailable(!appKey_.empty() && simReachable(engine_, settings_) && fill_.next());
  });
}

void SimMediationNetwork::setAvailable(bool on) {
  // The first answer is told even when it is "no", so a listener knows where it stands.
  bool tell = on != available_ || !answered_;
  available_ = on;
  answered_ = true;
  // The event carries the value of this change, whatever available_ has become by the time it is
  // heard.
  if (tell)
    raise([on](SimMediationNetwork& n) {
      if (n.onAvailabilityChanged) n.onAvailabilityChanged(on);
    });
}

void SimMediationNetwork::shouldTrackNetworkState(bool on) {
  tracking_ = on;
  // watching_ means a timer is already pending. Tracking switched off and on again within one
  // interval continues that timer instead of starting a second chain.
  if (on && !watching_) {
    wasReachable_ = simReachable(engine_, settings_);
    watchConnection();
  }
}

void SimMediationNetwork::watchConnection() {
  watching_ = true;
  std::weak_ptr<bool> alive = alive_;
  afterRealSeconds(engine_, kTrackSeconds, [this, alive] {
    if (auto a = alive.lock(); !a || !*a) return;
    if (!tracking_) {
      watching_ = false;
      return;
    }
    bool now = simReachable(engine_, settings_);
    if (now != wasReachable_) {
      wasReachable_ = now;
      if (!now && available_) setAvailable(false);
      if (now && initialized_) fetch();
    }
    watchConnection();
  });
}

bool SimMediationNetwork::isRewardedVideoAvailable() const {
  // The connection is asked afresh here, so this can turn false up to kTrackSeconds before the
  // tracking timer notices and tells the listener.
  return initialized_ && available_ && simReachable(engine_, settings_);
}

void SimMediationNetwork::showRewardedVideo(const std::string& placement) {
  if (!isRewardedVideoAvailable()) {
    traceAd(placement, "failed");
    return raise([](SimMediationNetwork& n) {
      if (n.onShowFailed) n.onShowFailed("no rewarded video available");
    });
  }
  std::weak_ptr<bool> alive = alive_;
  auto video = AdOverlay::open(engine_, settings_.adSeconds, [this, alive, placement](bool watched) {
    traceAd(placement, watched ? "completed" : "skipped");
    if (auto a = alive.lock(); !a || !*a) return;
    // The reward and the closing travel in one call, so onRewarded runs before onClosed with no
    // frame between them.
    raise([watched, placement](SimMediationNetwork& n) {
      if (watched && n.onRewarded) n.onRewarded(placement);
      if (n.onClosed) n.onClosed();
    });
  });
  // available_ is untouched on this path: the video was not played and can still be shown later.
  if (!video) {
    traceAd(placement, "failed");
    return raise([](SimMediationNetwork& n) {
      if (n.onShowFailed) n.onShowFailed("another video is playing");
    });
  }
  traceAd(placement, "shown");
  // The shown video is used up; the network looks for the next one.
  setAvailable(false);
  fetch();
}

}  // namespace fark
