// The ad scene's objects: the ad manager with the mediation network's listener (kept across
// every scene change by the manager) and the push registration.
#pragma once

namespace fark {
class Scene;
}

namespace fark::game {

void buildAdScene(Scene& scene);

}  // namespace fark::game
