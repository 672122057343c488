// Hands the video screen its words for the video about to show, in the run's language: what
// the video pays ("Your hint comes after the video"), that skipping pays nothing, and the skip
// button's caption.
#pragma once
#include <string>

namespace fark {
class Engine;
}

namespace fark::game {

// `reward` is the payout the video is for (AdManager's names); an unknown or empty one gives
// the screen a plain title. Does nothing before a program or test has set the services.
void giveVideoScreenItsWords(Engine& engine, const std::string& reward);

}  // namespace fark::game
