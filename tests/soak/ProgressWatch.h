// The stored progress a long run must never damage, read back and compared with what was
// stored before: a level's stars never fall, a passed mark never clears, the two win counters
// only grow and the distinct wins never outrun all wins, activeLevel stays a real level.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace fark {
class Prefs;
}

namespace fark::soak {

class ProgressWatch {
 public:
  static constexpr int kLevels = 100;
  // The broken invariants since the last reading, each as one sentence; empty when all hold.
  std::vector<std::string> check(const Prefs& prefs);
  int levelsWon() const;
  int highestWon() const;
  int firstNotWon() const;  // 0 once every level is won

 private:
  std::array<int, kLevels + 1> stars_{};
  std::array<bool, kLevels + 1> passed_{};
  int played_ = 0, distinct_ = 0;
};

}  // namespace fark::soak
