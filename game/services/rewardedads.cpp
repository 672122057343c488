#include "game/services/rewardedads.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/services/Services.h"
#include "game/services/Reklamsc.h"

namespace fark::game {

void rewardedads::onEnable() { startRoutine(controladLoaded(), "controladLoaded"); }

void rewardedads::setReward(const std::string& reward) { Reklamsc::instance->reward = reward; }

void rewardedads::rewardedReklamCek() { Reklamsc::instance->showVideoAd(); }

void rewardedads::rewardedRetryReklamCek() { Reklamsc::instance->showVideoAdRetry(); }

bool rewardedads::videoAvailable() {
  Services& s = engine().services();
  if (s.mediation && s.mediation->isRewardedVideoAvailable()) return true;
  // The placement is the ad manager's; until the ad scene is up there is no video to offer,
  // and the buttons must keep following rather than give up.
  Reklamsc* manager = Reklamsc::instance.tryGet();
  return manager && s.placements && s.placements->isReady(manager->myPlacementId);
}

Routine rewardedads::controladLoaded() {
  while (true) {
    bool available = videoAvailable();
    bool internet = engine().platform().internetReachable();
    if (Button* hint = hintButton.tryGet()) {
      hint->interactable = available;
      GameObject& b = hint->gameObject();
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
