// Adds to a built level scene what the rewarded videos, the hint and the first-level Tutorial
// need: "Hint" with its spotlight template and dark layer, the Tutorial with its pages, masks
// and texts on "Tutorial", and the video bindings of "HintButton", "TimeButton" and
// "LoseResumeButton". It finds the level's objects by name.
#pragma once

namespace fark {
class Scene;
}

namespace fark::game {

void addLevelHints(Scene& scene);

}  // namespace fark::game
