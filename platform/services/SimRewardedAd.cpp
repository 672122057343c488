/*
 * Takes one ad through loading, showing and reporting. A load passes a timer, the fill and the
 * callback thread before the ad counts as loaded, and holds the ad only weakly on the way. A show
 * or its failure holds the ad strongly until its handlers have run. The ad must therefore be owned
 * by a shared_ptr before load or show is called.
 */
#include "platform/services/SimRewardedAd.h"

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/LocalTimer.h"
#include "platform/services/SimCallbackThread.h"
#include "platform/services/SimReach.h"

namespace fark {

SimRewardedAd::SimRewardedAd(Engine& engine, Settings settings, std::shared_ptr<LocalAdFill> fill,
                             std::shared_ptr<SimCallbackThread> thread, std::string unitId)
    : engine_(engine),
      settings_(std::move(settings)),
      fill_(std::move(fill)),
      thread_(std::move(thread)),
      unitId_(std::move(unitId)) {}

void SimRewardedAd::trace(const char* result) const {
  Trace::get().event("ad", {{"network", "adunit"}, {"unit", unitId_}, {"result", result}});
}

void SimRewardedAd::load() {
  // A reload gives up a video already loaded: isLoaded is false until the new request succeeds.
  loaded_ = false;
  int request = ++loadRequest_;
  // Held weakly: an ad the game has let go of loads nothing and reports nothing.
  std::weak_ptr<SimRewardedAd> weak = weak_from_this();
  afterRealSeconds(engine_, settings_.loadDelay, [weak, request] {
    auto self = weak.lock();
    // With two loads inside one delay, the first timer carries 1 while loadRequest_ is 2, so it
    // stops here without asking the fill.
    if (!self || request != self->loadRequest_) return;
    if (self->unitId_.empty() || !simReachable(self->engine_, self->settings_) || !self->fill_->next()) {
      // No handler is called for this; the ad just stays unloaded until load is called again.
      log::info("ad unit " + self->unitId_ + ": no fill");
      return;
    }
    self->thread_->deliver([weak, request] {
      auto ad = weak.lock();
      // Checked again because load may be called between the handoff and the frame loop. loaded_
      // is set only here, so onLoaded already sees isLoaded true.
      if (!ad || request != ad->loadRequest_) return;
      ad->loaded_ = true;
      if (ad->onLoaded) ad->onLoaded();
    });
  });
}

void SimRewardedAd::show() {
  if (!simReachable(engine_, settings_)) throw std::runtime_error("ad unit " + unitId_ + ": no internet connection");
  if (!loaded_) return failToShow("the ad is not loaded");
  // The video holds its ad to the end: the game replaces its ad object right after asking for
  // the show, and the old one must still report to its handlers.
  auto self = shared_from_this();
  auto video = AdOverlay::open(engine_, settings_.adSeconds, [self](bool watched) {
    self->trace(watched ? "completed" : "skipped");
    self->thread_->deliver([self, watched] {
      if (watched && self->onUserEarnedReward) self->onUserEarnedReward("Reward", 1);
      if (self->onClosed) self->onClosed();
    });
  });
  if (!video) return failToShow("another video is playing");
  // Cleared only after the overlay opened, so an ad refused because another video is playing can
  // be shown later without a reload.
  loaded_ = false;
  trace("shown");
  thread_->deliver([self] {
    if (self->onOpening) self->onOpening();
  });
}

void SimRewardedAd::failToShow(const std::string& why) {
  trace("failed");
  auto self = shared_from_this();
  thread_->deliver([self, why] {
    if (self->onFailedToShow) self->onFailedToShow(why);
  });
}

}  // namespace fark
