// The level's starts and wins reported to analytics ("level_start", "level_complete"), for the
// hundred levels only: the daily puzzle keeps apart from their numbers.
#pragma once
#include "platform/Component.h"

namespace fark::game {

class LevelAnalytics : public Behaviour<LevelAnalytics> {
 public:
  static const char* kindName() { return "LevelAnalytics"; }
  const char* className() const override { return "LevelAnalytics"; }

  void onCreate() override;

 private:
  void report(const char* event, int level);
};

}  // namespace fark::game
