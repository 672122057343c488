// A rewarded video was watched to its end: what it pays ("hint", "time", "resumeAD"). The ad
// service publishes it; whoever pays that kind of reward takes it.
#pragma once
#include <string>

namespace fark::game {

struct RewardGranted {
  std::string reward;
};

}  // namespace fark::game
