#include "game/scenes/AdSceneKit.h"

#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "game/services/Reklamsc.h"
#include "game/services/Rewarded.h"
#include "game/services/bildirimScript.h"

namespace fark::game {

void buildAdScene(Scene& scene) {
  // The networks' identifiers are the run's settings, never the game's own.
  const Settings& settings = scene.engine().services().settings;
  GameObject& manager = scene.create("AdManager");
  Reklamsc& ads = manager.add<Reklamsc>();
  ads.rewarded_Ad_ID = settings.rewardedAdId;
  ads.rewardedReTry_Ad_ID = settings.rewardedRetryAdId;
  ads.gameId = settings.gameId;
  Rewarded& mediation = manager.add<Rewarded>();
  mediation.appkey = settings.appKey;
  scene.create("Push").add<bildirimScript>();
}

}  // namespace fark::game
