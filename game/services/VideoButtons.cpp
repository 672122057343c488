/*
 * Joins the two video buttons to the ad manager: clicks pass through to it, while a routine polls
 * availability every second and HintShown events update the hint button between polls. Both paths
 * share hintShown_, so a poll cannot re-enable a hint that is still showing.
 */
#include "game/services/VideoButtons.h"

#include "game/events/LevelEvents.h"

#include "game/services/AdManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/services/Services.h"

namespace fark::game {

void VideoButtons::onEnable() { startRoutine(followVideoAvailability(), "followVideoAvailability"); }

// Only stores the name; the calls below pass no reward, so set it before asking for a video.
void VideoButtons::setReward(const std::string& reward) { AdManager::instance->reward = reward; }

void VideoButtons::askForHintVideo() { AdManager::instance->showHintVideo(); }

void VideoButtons::askForRetryVideo() { AdManager::instance->showRetryVideo(); }

bool VideoButtons::videoAvailable() {
  Services& s = engine().services();
  // Either network is enough; the placement is asked only when mediation has nothing.
  if (s.mediation && s.mediation->isRewardedVideoAvailable()) return true;
  // The placement is the ad manager's; until the ad scene is up there is no video to offer,
  // and the buttons must keep following rather than give up.
  AdManager* manager = AdManager::instance.tryGet();
  return manager && s.placements && s.placements->isReady(manager->placementId);
}

void VideoButtons::onCreate() {
  engine().events().subscribe<HintShown>(*this, [this](const HintShown& e) {
    hintShown_ = e.showing;
    if (!sellsHint()) return;
    // Applied at once, as the next poll may be a second away.
    if (Button* hint = hintButton.tryGet()) hint->interactable = !hintShown_ && videoAvailable();
  });
}

bool VideoButtons::sellsHint() const { return hintButtonPays == AdManager::kHintReward; }

bool VideoButtons::refusedForShownHint() const { return sellsHint() && hintShown_; }

Routine VideoButtons::followVideoAvailability() {
  while (true) {
    bool available = videoAvailable();
    bool internet = engine().platform().internetReachable();
    if (Button* hint = hintButton.tryGet()) {
      // The internet does not count here: an available video keeps the button usable offline.
      hint->interactable = available && !(sellsHint() && hintShown_);
      GameObject& b = hint->gameObject();
      // When the two disagree, say a video but no internet, neither branch runs and both children
      // keep their last state.
      if (available && internet) {
        b.child(0).setActive(true);
        b.child(1).setActive(false);
      } else if (!available && !internet) {
        b.child(0).setActive(false);
        b.child(1).setActive(true);
      }
    }
    if (Button* retry = retryButton.tryGet()) retry->interactable = available;
    co_await seconds(1);
  }
}

}  // namespace fark::game
