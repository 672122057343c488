// The month calendar of the daily puzzles, a popup over the menu: each day of the month shown
// with the stars its puzzle earned, today marked, arrows to earlier months back to the first
// one played (never past the current month), and every day up to today playable by a tap.
// The grid is built once, in the scene (so it mirrors for right-to-left reading and copies on
// a resize like everything else); this only fills it for the month shown.
#pragma once
#include <functional>
#include <vector>

#include "game/daily/CalendarDate.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace fark::game {

class DailyCalendar : public Behaviour<DailyCalendar> {
 public:
  static const char* kindName() { return "DailyCalendar"; }
  const char* className() const override { return "DailyCalendar"; }
  // Six weeks of seven days, each week from the day the player's language starts it on.
  static constexpr int kCells = 42;

  struct Cell {
    Ref<Button> button;
    Ref<Text> number;
    Ref<Text> stars;
    Ref<GameObject> todayMark;
  };

  Ref<GameObject> popup;  // the panel
  Ref<GameObject> shade;  // the darkness behind it
  Ref<Text> title;
  std::vector<Ref<Text>> weekdays;
  std::vector<Cell> cells;
  Ref<Button> previous, next;
  // Starts the puzzle of a day picked on the calendar.
  std::function<void(const CalendarDate&)> play;

  void open();
  void close();
  bool isOpen() const;
  void previousMonth();
  void nextMonth();
  void tapCell(int index);

  int shownYear() const { return year_; }
  int shownMonth() const { return month_; }
  // The day shown in a cell of the month, if the cell holds one, in weeks that start on
  // `firstWeekday` (0 for Monday to 6 for Sunday, as CalendarDate::weekday counts).
  static std::optional<CalendarDate> dayOfCell(int year, int month, int index, int firstWeekday);
  static int daysInMonth(int year, int month);

 private:
  void show(int year, int month);
  int year_ = 0, month_ = 0;
  int firstWeekday_ = 0;  // the language's first day of the week, the first column
};

}  // namespace fark::game
