#include "platform/services/LocalRewardedAd.h"

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/services/LocalTimer.h"
#include "platform/services/LocalVideoOverlay.h"

namespace fark {

namespace {
void traceAd(const char* result) { Trace::get().event("ad", {{"network", "adunit"}, {"result", result}}); }
}  // namespace

LocalRewardedAd::LocalRewardedAd(Engine& engine, const Settings& settings, std::shared_ptr<LocalAdFill> fill,
                                 std::string unitId)
    : engine_(engine),
      loadDelay_(settings.loadDelay),
      adSeconds_(settings.adSeconds),
      internet_(settings.internet),
      fill_(std::move(fill)),
      unitId_(std::move(unitId)) {}

void LocalRewardedAd::load() {
  loaded_ = false;
  int request = ++loadRequest_;
  // The ad is held weakly: an ad the game has let go of loads nothing and reports nothing.
  std::weak_ptr<LocalRewardedAd> weak = weak_from_this();
  afterRealSeconds(engine_, loadDelay_, [weak, request] {
    auto self = weak.lock();
    if (!self || request != self->loadRequest_) return;
    if (!self->fill_->next()) {
      log::info("ad unit " + self->unitId_ + ": no fill");
      return;
    }
    self->loaded_ = true;
    if (self->onLoaded) self->onLoaded();
  });
}

void LocalRewardedAd::show() {
  if (!internet_) throw std::runtime_error("ad unit " + unitId_ + ": no internet connection");
  if (!loaded_) return failToShow("the ad is not loaded");
  // The video holds its ad to the end: the game replaces its ad object right after asking for
  // the show, and the old one must still report to its handlers.
  auto self = shared_from_this();
  bool started = LocalVideoOverlay::play(engine_, adSeconds_, [self](bool watched) {
    traceAd(watched ? "completed" : "skipped");
    if (watched && self->onUserEarnedReward) self->onUserEarnedReward("Reward", 1);
    if (self->onClosed) self->onClosed();
  });
  if (!started) return failToShow("another video is playing");
  loaded_ = false;
  traceAd("shown");
  engine_.post([self] {
    if (self->onOpening) self->onOpening();
  });
}

void LocalRewardedAd::failToShow(const std::string& why) {
  traceAd("failed");
  auto self = shared_from_this();
  engine_.post([self, why] {
    if (self->onFailedToShow) self->onFailedToShow(why);
  });
}

}  // namespace fark
