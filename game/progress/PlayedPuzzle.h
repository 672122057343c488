// What the level scene plays: one of the hundred levels (the stored active level), or the daily
// puzzle of one day. The menu chooses; the level's rules only ask, so that they need not know
// how a daily puzzle is made or recorded.
#pragma once
#include <string>

namespace fark::game {

class PlayedPuzzle {
 public:
  static bool isDaily() { return !day_.empty(); }
  // "YYYY-MM-DD" of the day played; empty for the hundred levels.
  static const std::string& day() { return day_; }
  static void playDaily(std::string day) { day_ = std::move(day); }
  static void playLevels() { day_.clear(); }

 private:
  static inline std::string day_;
};

}  // namespace fark::game
