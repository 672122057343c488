// Tells the player, for a moment, that no rewarded video can be shown now: without it a tap on
// the hint or +30 button when nothing is loaded, the network is off or nothing fills looks
// like a button that does not work.
#pragma once

namespace fark {
class Engine;
}

namespace fark::game {

struct NoVideoNotice {
  static constexpr double kSeconds = 2;
  static void show(Engine& engine);
};

}  // namespace fark::game
