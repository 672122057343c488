// The daily puzzle's level: made inside the game by the level generator from the date alone,
// so everyone plays the same level that day, and proven by the generator's own checks (five
// fair differences that stay visible under colour-blind vision, areas that do not overlap and
// are big enough to tap, every differing pixel inside one of them) before anyone sees it.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/daily/CalendarDate.h"
#include "platform/Resources.h"

namespace fark::game {

struct DailyLevel {
  CalendarDate date;
  // Where the difficulty of the day sits on the hundred levels' curve: the week gets harder
  // from Monday to Sunday.
  int difficultyLevel = 0;
  int attempts = 0;  // generator runs until one passed every check
  std::string theme;
  // The level record: 35 numbers in the record space (1200x800 units, origin at the centre).
  std::string record;
  std::array<std::shared_ptr<ImageData>, 2> pictures;  // upper and lower, RGBA
  // Empty when the level is sound; else why no fair level could be made.
  std::vector<std::string> problems;

  bool ok() const { return problems.empty() && pictures[0] && pictures[1]; }
};

// The record space the level scene places areas and pictures in.
constexpr int kRecordWidth = 1200;
constexpr int kRecordHeight = 800;

std::uint64_t dailySeed(const CalendarDate& date);
int dailyDifficultyLevel(const CalendarDate& date);
// Runs the generator on the calling thread (one core); the same date gives the same bytes.
DailyLevel makeDailyLevel(const CalendarDate& date);
// The same, with a generator that threw reported as the level's problem instead.
DailyLevel makeDailyLevelReporting(const CalendarDate& date);

}  // namespace fark::game
