// Today's daily puzzle at a glance, on the menu's Daily button: new, or done (its stars),
// the run of days won in a row, and once done the time until the next puzzle (local midnight).
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

namespace fark::game {

struct CalendarDate;

class DailyButtonState : public Behaviour<DailyButtonState> {
 public:
  static const char* kindName() { return "DailyButtonState"; }
  const char* className() const override { return "DailyButtonState"; }

  Ref<Text> status;

  void onEnable() override;
  void onFrame() override;

  // The line for a day: `bestStars` 0 for not won yet, `secondsToNext` until the next puzzle.
  static std::string text(const std::string& language, int bestStars, int streak, long secondsToNext);
  // Seconds from now until the next local midnight.
  static long secondsToMidnight();

 private:
  void refresh();
  double shownAt_ = -1;
};

}  // namespace fark::game
