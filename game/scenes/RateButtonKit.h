// Makes a button the rate button: its image drifts through warm colours to catch the eye, and
// a press asks the store for its rating dialog.
#pragma once

namespace fark {
class GameObject;
}

namespace fark::game {

class RateButtonGlow;

// The button needs an Image and a Button on the same object.
RateButtonGlow& addRateButton(GameObject& button);

}  // namespace fark::game
