#include "game/menu/DailyCalendar.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/daily/DailyProgress.h"
#include "game/daily/DailyPuzzle.h"
#include "platform/Engine.h"
#include "platform/LocalForms.h"

namespace fark::game {

namespace {

int monthIndex(int year, int month) { return year * 12 + (month - 1); }

}  // namespace

int DailyCalendar::daysInMonth(int year, int month) {
  CalendarDate first{year, month, 1};
  CalendarDate nextFirst = month == 12 ? CalendarDate{year + 1, 1, 1} : CalendarDate{year, month + 1, 1};
  return static_cast<int>(nextFirst.dayNumber() - first.dayNumber());
}

std::optional<CalendarDate> DailyCalendar::dayOfCell(int year, int month, int index, int firstWeekday) {
  // The cells of the first week before the 1st: none when the month begins on the week's
  // first day, six when it begins on its last.
  const int lead = (CalendarDate{year, month, 1}.weekday() - firstWeekday + 7) % 7;
  const int day = index - lead + 1;
  if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
  return CalendarDate{year, month, day};
}

void DailyCalendar::open() {
  const CalendarDate today = DailyPuzzle::today();
  if (shade) shade->setActive(true);
  if (popup) popup->setActive(true);
  show(today.year, today.month);
}

void DailyCalendar::close() {
  if (popup) popup->setActive(false);
  if (shade) shade->setActive(false);
}

bool DailyCalendar::isOpen() const { return popup && popup->activeSelf(); }

void DailyCalendar::previousMonth() {
  if (month_ == 1) show(year_ - 1, 12);
  else show(year_, month_ - 1);
}

void DailyCalendar::nextMonth() {
  if (month_ == 12) show(year_ + 1, 1);
  else show(year_, month_ + 1);
}

void DailyCalendar::tapCell(int index) {
  std::optional<CalendarDate> day = dayOfCell(year_, month_, index, firstWeekday_);
  if (!day || day->dayNumber() > DailyPuzzle::today().dayNumber()) return;
  if (play) play(*day);
}

void DailyCalendar::show(int year, int month) {
  const CalendarDate today = DailyPuzzle::today();
  DailyProgress progress(engine().prefs());
  // From the first month played (this month for a new player) to the current one.
  const CalendarDate first = progress.firstPlayedBy(today).value_or(today);
  const int lowest = monthIndex(first.year, first.month), highest = monthIndex(today.year, today.month);
  int at = std::clamp(monthIndex(year, month), lowest, highest);
  year_ = at / 12;
  month_ = at % 12 + 1;

  const std::string& language = engine().systemLanguage();
  if (title) title->setText(formatMonthYear(year_, month_, language));
  // The heads and the days turn together, so each day stays under its own weekday's name.
  firstWeekday_ = std::clamp(firstDayOfWeek(language), 0, 6);
  const std::vector<std::string> initials = weekdayInitials(language);  // Monday first
  for (std::size_t i = 0; i < weekdays.size() && initials.size() == 7; ++i)
    if (weekdays[i]) weekdays[i]->setText(initials[(static_cast<std::size_t>(firstWeekday_) + i) % 7]);
  if (previous) previous->interactable = at > lowest;
  if (next) next->interactable = at < highest;

  for (std::size_t i = 0; i < cells.size(); ++i) {
    Cell& c = cells[i];
    std::optional<CalendarDate> day = dayOfCell(year_, month_, static_cast<int>(i), firstWeekday_);
    if (!c.button) continue;
    c.button->gameObject().setActive(day.has_value());
    if (!day) continue;
    const bool future = day->dayNumber() > today.dayNumber();
    c.button->interactable = !future;
    if (c.number) c.number->setText(localNumber(day->day, language));
    if (c.stars) {
      const int stars = future ? 0 : progress.bestStars(*day);
      std::string line;
      // Days not won show no empty stars, so the won ones stand out.
      if (stars > 0)
        for (int k = 0; k < 3; ++k) line += k < stars ? "\u2605" : "\u2606";
      c.stars->setText(line.empty() ? " " : line);
    }
    if (c.todayMark) c.todayMark->setActive(*day == today);
  }
}

}  // namespace fark::game
