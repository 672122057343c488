// The analytics events the game sends and their parameters. Reports are read by their names,
// so these stay as they are whatever the code is called.
#pragma once

namespace fark::game {

struct AnalyticsNames {
  static constexpr const char* kLevelStart = "level_start";
  static constexpr const char* kLevelComplete = "level_complete";
  static constexpr const char* kLevelIndex = "level_index";  // the level, counting from 1
};

}  // namespace fark::game
