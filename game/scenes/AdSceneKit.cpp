/*
 * Builds two objects: one carries both the ad manager and the mediation listener, the other the
 * push component. The identifiers are read from the engine's service settings during the build, so
 * those must be filled in before it runs.
 */
#include "game/scenes/AdSceneKit.h"

#include "game/services/AdManager.h"
#include "game/services/MediationListener.h"
#include "game/services/PushMessages.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace fark::game {

void buildAdScene(Scene& scene) {
  // The networks' identifiers are the run's settings, never the game's own.
  const Settings& settings = scene.engine().services().settings;
  GameObject& manager = scene.create("AdManager");
  AdManager& ads = manager.add<AdManager>();
  ads.hintUnitId = settings.rewardedAdId;
  ads.retryUnitId = settings.rewardedRetryAdId;
  ads.gameId = settings.gameId;
  MediationListener& mediation = manager.add<MediationListener>();
  mediation.appKey = settings.appKey;
  scene.create("Push").add<PushMessages>();
}

}  // namespace fark::game
